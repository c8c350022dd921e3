// File names of the programs that start one another, found beside the running program by
// their bare names, and the texts that more than one program shows about them.
#pragma once

constexpr const char kTrayProgramFile[] = "Ovelin.exe";
constexpr const char kSettingsProgramFile[] = "OvelinUI.exe";
constexpr const char kMultiFolderProgramFile[] = "OvelinMFW.exe";
constexpr const char kMultiFolder2ProgramFile[] = "OvelinMFW2.exe";
constexpr const char kMailSettingsProgramFile[] = "OvSendMail.exe";
constexpr const char kVersionCheckerProgramFile[] = "Halvort.exe";
constexpr const char kFileSortProgramFile[] = "Darnevo.exe";
constexpr const char kStartupWindowProgramFile[] = "Glimra.exe";

constexpr const char kSettingsStartFailedText[] = "オヴェリンの設定プログラムを起動できません。";
constexpr const char kSettingsRunningText[] = "設定ウインドウは実行中です。";
constexpr const char kFileSortStartFailedText[] = "「ダルネヴォ」を起動できません。";
constexpr const char kMultiFolder2StartFailedText[] =
    "複数の監視フォルダー(12~23)の設定プログラムを起動できません。";
constexpr const char kPdfToolStartFailedText[] = "PDF印刷プログラムを起動できません。";
// The settings programs cannot read their own module path (for a program beside them).
constexpr const char kOwnPathUnknownText[] = "実行中のプロセスのフルパス名を取得できません。";
// A started program that ended with EXIT_ALREADY_RUNNING.
constexpr const char kAlreadyRunningText[] = "実行中です。";

// Texts that both settings windows show alike.
#pragma once

// The save button's caption: with the asterisk while a change waits to be saved.
constexpr char kSaveCaption[] = "設定を適用し保存(&S)";
constexpr char kSaveCaptionUnsaved[] = "設定を適用し保存(&S)*";

// The close question while the asterisk is shown.
constexpr char kUnsavedCloseQuestion[] =
    "変更した設定が保存されていません。\n "
    "「キャンセル」ボタンをクリックし「設定を適用し保存(S)*」をクリックすると保存されます。";

// A folder that another watched folder uses already: start, the folder, end.
constexpr char kDuplicateFolderStart[] = "監視フォルダーとして \"";
constexpr char kDuplicateFolderEnd[] = "\" は既に選択されています。\n重複して設定できません。";

constexpr char kFolderNotOpenedText[] = "監視フォルダーを開くことができません。";

// A folder text longer than a path may be.
constexpr char kFolderTooLongText[] =
    "監視フォルダーのパスが長すぎます。\n259 バイト以内のパスを選択してください。";

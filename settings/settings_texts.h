// Texts that more than one part of the settings window uses.
#pragma once

#include "shared_dialogs/settings_window_texts.h"

// What the fields show while nothing is set.
constexpr char kFolderPrompt[] = "監視フォルダーのパスを入力";
constexpr char kPdfProgramPrompt[] = "PDF 印刷プログラムのパスを入力";
constexpr char kImageProgramPrompt[] = "画像印刷プログラムのパスを入力";

constexpr char kDropHint[] = "このウインドウにファイルをドロップしても印刷できます。";

// A path that begins with two backslashes is a network path.
constexpr char kNetworkPathStart[] = "\\\\";

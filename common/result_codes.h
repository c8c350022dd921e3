// The result of one processed file, as the log, the mail and the disposition see it. Other
// positive values are Windows error codes or the exit codes of print programs.
#pragma once

namespace result_code {

constexpr int kPrinted = 0;
// A PDF that was not printed (never readable, or its program reported a failure); also the
// code of the final line after a successful move or rename.
constexpr int kNotPrinted = 1;
// A log line that only informs.
constexpr int kInformation = -1;
// A print that did not happen (refused printer, program not started, already running).
constexpr int kNotStarted = -1;
constexpr int kVanished = -10;               // a listed file was gone before it was processed
constexpr int kDatabaseFile = 1000;          // ".db"
constexpr int kTemporaryFile = 1001;         // ".tmp"
constexpr int kNotPrintable = 1002;          // no associated program, ".partial", ".pdf~lock"
constexpr int kDownloadInProgress = 1003;    // ".crdownload"
// Not run: a user command that runs through cmd, for a file whose path holds "%", which cmd
// would expand even between quotation marks.
constexpr int kExpandedByCmd = 1004;
constexpr int kMoveGaveUp = 1011;            // printed, but the move into its folder gave up
constexpr int kEmptyFile = 1012;             // empty or unreadable
constexpr int kReadableTimeOut = 1013;       // a PDF that never became readable
constexpr int kFolderNotWatchable = 1014;    // missing, offline, or its change wait failed
constexpr int kWaitingForRecovery = 1024;

}  // namespace result_code

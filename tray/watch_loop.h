#pragma once

// Scans the folder and then every change of it, processing one file at a time under the
// processing mutex. Returns 0 only when the folder's handle cannot be opened.
int WatchFolder(void* parameter, int folderNumber, char* folderPath, char* printer,
                char* pdfProgram, char* imageProgram);

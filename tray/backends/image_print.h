#pragma once

// Prints an image with the folder's image program; 0 printed, -1 not printed.
int PrintImage(int folderNumber, const char* printer, const char* imageProgram,
               const char* printSettings, int optionsDisabled, const char* path);

// The named mutex by which a settings program refuses a second instance of itself.
#pragma once

// Creates the mutex `name` owned and keeps it for the rest of the process (a second call in
// the same process finds it held already). When another process holds it, shows `boxText`
// (caption "オヴェリン", warning icon, Japanese) and ends the process with exit code 0.
// Returns false only when the process was not ended (a test's seam).
bool HoldInstanceMutex(const char* name, const char* boxText);

#include "tests/support/sample_pdf.h"

#include "tests/support/desktop.h"
#include "tests/support/temp_folder.h"

std::string MinimalPdf(const std::string& text)
{
    std::string stream = "BT /F1 24 Tf 72 700 Td (" + text + ") Tj ET";
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream +
            "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::string offsets;
    int number = 1;
    for (const auto& object : objects) {
        char entry[32];
        wsprintfA(entry, "%010u 00000 n \n", static_cast<unsigned>(pdf.size()));
        offsets += entry;
        pdf += std::to_string(number++) + " 0 obj\n" + object + "\nendobj\n";
    }
    size_t xref = pdf.size();
    pdf += "xref\n0 6\n0000000000 65535 f \n" + offsets;
    pdf += "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
    return pdf;
}

bool DropFileInto(const std::string& folder, const std::string& name, const std::string& content)
{
    std::string staging = folder + "\\..\\" + name + ".staging";
    return WriteFileBytes(staging, content) &&
           MoveFileExA(staging.c_str(), (folder + "\\" + name).c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::string OwnDocumentName(const std::string& stem, const std::string& extension)
{
    return stem + "-" + std::to_string(GetTickCount()) + "-" +
           std::to_string(GetCurrentProcessId()) + extension;
}

namespace {

// The CUPS PDF printer's folder, ~/PDF of the user Wine runs as, in its Z: form.
std::string CupsPdfFolder()
{
    char home[MAX_PATH] = "";  // "\??\Z:\root"
    const DWORD length = GetEnvironmentVariableA("WINEHOMEDIR", home, sizeof home);
    const std::string unixHome = length > 4 && length < sizeof home ? home + 4 : "Z:\\root";
    return unixHome + "\\PDF";
}

// A Z: path as /bin/sh names it.
std::string UnixPath(const std::string& path)
{
    std::string unix = path.substr(2);
    for (char& c : unix)
        if (c == '\\') c = '/';
    return unix;
}

// The output for `documentName` once it is whole (Ghostscript writes it in place and ends it
// with "%%EOF"); empty before.
std::string WholeOutput(const std::string& folder, const std::string& documentName)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\" + documentName + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return "";
    FindClose(search);
    const std::string path = folder + "\\" + found.cFileName;
    const std::string content = ReadFileBytes(path);
    const size_t end = content.find_last_not_of(" \r\n");
    if (end == std::string::npos || end < 4 || content.compare(end - 4, 5, "%%EOF") != 0)
        return "";
    return path;
}

}  // namespace

std::string PrintedPdfText(const std::string& documentName, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    const std::string folder = CupsPdfFolder();
    std::string pdf;
    if (!WaitUntil([&] { return !(pdf = WholeOutput(folder, documentName)).empty(); },
                   timeoutMs))
        return "";
    // A Unix program started through Wine does not report its end reliably: the text is
    // written under another name and renamed, so the file appears whole, and it is waited for.
    const std::string text = "Z:\\tmp\\" + documentName + ".txt";
    const std::string unixText = UnixPath(text);
    RunUnixShell("pdftotext '" + UnixPath(pdf) + "' '" + unixText + ".part' && mv '" + unixText +
                 ".part' '" + unixText + "'");
    const DWORD elapsed = GetTickCount() - start;
    WaitUntil([&] { return FileExists(text); }, elapsed < timeoutMs ? timeoutMs - elapsed : 0);
    std::string content = ReadFileBytes(text);
    DeleteFileA(text.c_str());
    return content;
}

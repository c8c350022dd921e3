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

std::string NewestPrintedPdfText(const FILETIME& after)
{
    std::string folder = "Z:\\root\\PDF";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.pdf").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return "";
    std::string newest;
    FILETIME newestTime = after;
    do {
        if (CompareFileTime(&found.ftLastWriteTime, &newestTime) > 0) {
            newestTime = found.ftLastWriteTime;
            newest = found.cFileName;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    if (newest.empty()) return "";
    RunUnixShell("pdftotext '/root/PDF/" + newest + "' /tmp/ovelin-e2e.txt");
    return ReadFileBytes("Z:\\tmp\\ovelin-e2e.txt");
}

/*
 * Resolves a string id in two steps, the program's string table and then the table here, and
 * reports an id found in neither only by an empty result.
 */
#include "platform/framework/FrameworkStrings.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/Module.h"

namespace {

struct BuiltInString {
    UINT id;
    // A "%1" in a text is returned as it stands; putting a name in its place is up to the caller.
    const char* text;
};

// The framework's own texts; the program's string table may replace any of them.
constexpr BuiltInString kBuiltIn[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_SAVEFILECOPY, "Save Copy As"},
    {AFX_IDS_UNNAMED_FILE, "an unnamed file"},
    {AFX_IDP_INVALID_FILENAME, "Invalid filename."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FILE_TOO_LARGE, "The file is too large to open."},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help."},
    {AFX_IDP_INTERNAL_FAILURE, "Internal application error."},
    {AFX_IDP_COMMAND_FAILURE, "Command failed."},
    {AFX_IDP_FAILED_MEMORY_ALLOC, "Insufficient memory to perform operation."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_INVALID_PATH,
     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {AFX_IDP_FAILED_ACCESS_WRITE,
     "Unable to write to %1, it is read-only or opened by someone else."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
    {AFX_IDS_RESOURCE_EXCEPTION, "A required resource was unavailable."},
};

}  // namespace

std::string AfxLoadFrameworkString(UINT nID) {
    char buffer[4096];
    // LoadStringA returns the length without the terminator, and 0 both for a missing string and
    // for an empty one, so a program cannot blank a built-in text by giving it an empty resource.
    // A longer text is cut to 4095 bytes.
    const int n = LoadStringA(AfxGetResourceHandle(), nID, buffer, sizeof buffer);
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
    // Ids are compared from the top, so a repeated id would answer with its first text.
    for (const BuiltInString& s : kBuiltIn)
        if (s.id == nID) return s.text;
    return {};
}

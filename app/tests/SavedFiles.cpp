/*
 * Helpers that build a path in the temporary folder, load a file as bytes and fill in a file
 * dialog's name.
 */
#include "app/tests/SavedFiles.h"

#include <fstream>
#include <iterator>

std::string TempPath(const char* name) {
    char dir[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + name;
}

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ModalResponder::Action TypeName(std::string name) {
    // The name is captured by value because the action runs after TypeName has returned.
    return [name](HWND dialog) {
        for (int id : {1148, 1152}) {  // the combo box and the edit field of the name
            if (HWND field = ::GetDlgItem(dialog, id)) ::SetWindowTextA(field, name.c_str());
        }
        return IDOK;
    };
}

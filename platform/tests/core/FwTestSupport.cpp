/*
 * Lets framework tests run without a user: questions the framework asks are recorded, then
 * answered from queues the test fills beforehand. Constructing the application performs the
 * start-up calls and clears its registry profile, so tests do not inherit settings. The document
 * stores one string behind its class record and can be told to fail a save. The file helpers work
 * on raw bytes, so a test can compare or forge what the archive writes.
 */
#include "platform/tests/core/FwTestSupport.h"

#include <shlwapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

CTestApp::CTestApp(LPCSTR lpszProfile) : CWinApp("Framework Test") {
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_HIDE);
    SetRegistryKey("QdpFrameworkTests");
    // The application owns this string on the heap, hence free and _strdup.
    free(const_cast<char*>(m_pszProfileName));
    m_pszProfileName = _strdup(lpszProfile);
    // each test starts from an empty profile
    if (HKEY hAppKey = GetAppRegistryKey()) {
        RegCloseKey(hAppKey);
        HKEY hCompany = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\QdpFrameworkTests", 0, KEY_ALL_ACCESS,
                          &hCompany) == ERROR_SUCCESS) {
            // Deletion goes through the parent key, because SHDeleteKeyA takes a parent and the
            // name of the subkey to remove with all its contents.
            SHDeleteKeyA(hCompany, lpszProfile);
            RegCloseKey(hCompany);
        }
    }
}

int CTestApp::DoMessageBox(LPCSTR lpszPrompt, UINT, UINT) {
    m_boxes.emplace_back(lpszPrompt);
    if (m_answers.empty()) return IDOK;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

BOOL CTestApp::DoPromptFileName(CString& fileName, UINT, DWORD, BOOL, CDocTemplate*) {
    m_proposed.emplace_back(static_cast<LPCSTR>(fileName));
    if (m_chosen.empty()) return FALSE;
    fileName = m_chosen.front().c_str();
    m_chosen.pop_front();
    return TRUE;
}

IMPLEMENT_SERIAL(CTestDoc, CDocument, VERSIONABLE_SCHEMA | 1)

void CTestDoc::Serialize(CArchive& ar) {
    // When loading, a record naming another class ends the read here, before any text is taken.
    ar.SerializeClass(RUNTIME_CLASS(CTestDoc));
    if (ar.IsStoring()) {
        ar << m_text;
        // The switch is copied and reset before throwing, so exactly one save fails and a retry
        // succeeds.
        const Failure failure = m_failNextSave;
        m_failNextSave = noFailure;
        if (failure == fileFailure)
            AfxThrowFileException(CFileException::hardIO, -1, ar.m_strFileName);
        if (failure == libraryFailure) throw std::runtime_error("disk library failed");
    } else {
        ar.GetObjectSchema();
        ar >> m_text;
    }
}

IMPLEMENT_DYNCREATE(CTestView, CView)

CSingleDocTemplate* AddTestTemplate(CWinApp& app, CRuntimeClass* pFrameClass,
                                    CRuntimeClass* pViewClass) {
    auto* pTemplate = new CSingleDocTemplate(1, RUNTIME_CLASS(CTestDoc), pFrameClass, pViewClass);
    // Newlines separate the fields, so the empty second one must keep its place or the filter and
    // extension would shift.
    pTemplate->m_strDocStrings =
        "Test\n\nTest\nTest Files (*.tst)\n.tst\nQdpTest.Document\nQdp Test Document";
    app.AddDocTemplate(pTemplate);
    return pTemplate;
}

std::string TestDirectory(const char* name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string dir = std::string(temp) + "qdp_fw_" + name;
    std::string pattern = dir + "\\*";
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                const std::string file = dir + "\\" + fd.cFileName;
                // DeleteFileA refuses read-only files, which the save test leaves behind.
                SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(file.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    CreateDirectoryA(dir.c_str(), nullptr);
    return dir;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    // Binary mode stops newline translation from changing the bytes.
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

std::string ReadFileBytes(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    // A missing file reads the same as an empty one.
    if (!f) return {};
    std::string bytes;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    fclose(f);
    return bytes;
}

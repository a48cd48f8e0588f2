// The document file type in the registry: the extension names the document type, whose open
// command starts the program with the file, or, once shell open is enabled, reaches a running
// copy by DDE (and starts one with /dde when none runs).
#include "platform/framework/DocTemplate.h"
#include "platform/framework/WinApp.h"

namespace {
BOOL SetRegKey(LPCSTR lpszKey, LPCSTR lpszValue) {
    // Writes the key's default value, creating the key if it does not exist. The length passed
    // leaves out the terminating zero.
    return RegSetValueA(HKEY_CLASSES_ROOT, lpszKey, REG_SZ, lpszValue,
                        static_cast<DWORD>(lstrlenA(lpszValue))) == ERROR_SUCCESS;
}

CString ModulePath() {
    char szPath[MAX_PATH];
    GetModuleFileNameA(AfxGetApp()->m_hInstance, szPath, MAX_PATH);
    return CString(szPath);
}
}  // namespace

void CWinApp::EnableShellOpen() {
    // A repeated call would take another reference on both global atoms, so it ends here.
    if (m_atomApp) return;
    // A nonzero m_atomApp also serves as the flag that shell open is enabled;
    // RegisterShellFileTypes chooses the command form by it.
    m_atomApp = GlobalAddAtomA(m_pszExeName ? m_pszExeName : "");
    m_atomSystemTopic = GlobalAddAtomA("system");
}

// Call EnableShellOpen first if DDE is wanted, because m_atomApp is read here once for all
// templates.
void CWinApp::RegisterShellFileTypes(BOOL) {
    // The path is quoted because it may contain spaces. For C:\My App\a.exe the command is "C:\My
    // App\a.exe" "%1", or "C:\My App\a.exe" /dde with shell open enabled.
    const CString command = "\"" + ModulePath() + (m_atomApp ? "\" /dde" : "\" \"%1\"");
    const CString icon = ModulePath() + ",0";
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString strFileTypeId;
        CString strFileTypeName;
        CString strFilterExt;
        // A template without a type id has no key to register under and is passed over.
        if (!pTemplate->GetDocString(strFileTypeId, CDocTemplate::regFileTypeId) ||
            strFileTypeId.IsEmpty())
            continue;
        if (!pTemplate->GetDocString(strFileTypeName, CDocTemplate::regFileTypeName))
            strFileTypeName = strFileTypeId;
        // If the type's own key cannot be written, its subkeys and extension are left alone, so no
        // extension points to a missing type.
        if (!SetRegKey(strFileTypeId, strFileTypeName)) continue;
        SetRegKey(strFileTypeId + "\\DefaultIcon", icon);
        SetRegKey(strFileTypeId + "\\shell\\open\\command", command);
        // This text must keep the form that OnDDECommand parses: the same prefix, then the path up
        // to the next quote.
        if (m_atomApp) SetRegKey(strFileTypeId + "\\shell\\open\\ddeexec", "[open(\"%1\")]");
        if (pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) &&
            !strFilterExt.IsEmpty())
            SetRegKey(strFilterExt, strFileTypeId);
    }
}

void CWinApp::UnregisterShellFileTypes() {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString strFileTypeId;
        CString strFilterExt;
        if (!pTemplate->GetDocString(strFileTypeId, CDocTemplate::regFileTypeId) ||
            strFileTypeId.IsEmpty())
            continue;
        // RegDeleteKeyA does not remove a key that still has subkeys, so the deepest keys go first
        // and the type id last. Results are ignored, since some keys, such as ddeexec, may never
        // have been written.
        RegDeleteKeyA(HKEY_CLASSES_ROOT, strFileTypeId + "\\shell\\open\\command");
        RegDeleteKeyA(HKEY_CLASSES_ROOT, strFileTypeId + "\\shell\\open\\ddeexec");
        RegDeleteKeyA(HKEY_CLASSES_ROOT, strFileTypeId + "\\shell\\open");
        RegDeleteKeyA(HKEY_CLASSES_ROOT, strFileTypeId + "\\shell");
        RegDeleteKeyA(HKEY_CLASSES_ROOT, strFileTypeId + "\\DefaultIcon");
        RegDeleteKeyA(HKEY_CLASSES_ROOT, strFileTypeId);
        if (pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) &&
            !strFilterExt.IsEmpty())
            RegDeleteKeyA(HKEY_CLASSES_ROOT, strFilterExt);
    }
}

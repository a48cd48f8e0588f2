/*
 * Turns the program's arguments into one shell command and carries it out. ParseCommandLine passes
 * them in order to ParseParam, which settles the command and file name in the CCommandLineInfo;
 * ProcessShellCommand then acts on that result, so it has to come second.
 */
#include "platform/framework/WinApp.h"

#include <cstdlib>

void CCommandLineInfo::ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL) {
    if (bFlag) {
        if (lstrcmpiA(pszParam, "pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (lstrcmpiA(pszParam, "p") == 0)
            m_nShellCommand = FilePrint;
        else if (lstrcmpiA(pszParam, "Unregister") == 0 || lstrcmpiA(pszParam, "Unregserver") == 0)
            m_nShellCommand = AppUnregister;
        else if (lstrcmpiA(pszParam, "dde") == 0)
            m_nShellCommand = FileDDE;
    } else if (m_strFileName.IsEmpty()) {
        // Only the first plain argument becomes the file name; later ones are ignored.
        m_strFileName = pszParam;
        // A command set by an earlier flag is kept: "/p a.txt" stays FilePrint, while "a.txt"
        // alone becomes FileOpen.
        if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    }
    if (m_nShellCommand != FileNew) m_bShowSplash = FALSE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (int i = 1; i < __argc; ++i) {
        LPCSTR pszParam = __argv[i];
        BOOL bFlag = FALSE;
        const BOOL bLast = i + 1 == __argc;
        if (pszParam[0] == '-' || pszParam[0] == '/') {
            bFlag = TRUE;
            // A lone dash or slash leaves an empty flag, which matches no command.
            ++pszParam;
        }
        rCmdInfo.ParseParam(pszParam, bFlag, bLast);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // OnFileNew is the fallback when no handler takes the command; success is then judged
            // by whether a main window exists.
            if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr)) OnFileNew();
            return m_pMainWnd != nullptr;
        case CCommandLineInfo::FileOpen:
        case CCommandLineInfo::FilePrint:
        case CCommandLineInfo::FilePrintTo:
            // printing is not offered: the file is opened
            return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
        case CCommandLineInfo::FileDDE:
            // the shell's open arrives as a command line, never by DDE
            return TRUE;
        case CCommandLineInfo::AppUnregister:
            UnregisterShellFileTypes();
            return FALSE;
        default:
            return TRUE;
    }
}

// A small application and document for the framework's tests: message boxes and file
// dialogs answer from scripts instead of waiting for a user.
#pragma once

#include "platform/framework/Framework.h"

#include <deque>
#include <string>
#include <vector>

class CTestApp : public CWinApp {
public:
    // Initialised as the program's start-up would, settings under
    // HKCU\Software\QdpFrameworkTests\<profile>.
    explicit CTestApp(LPCSTR lpszProfile);

    int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;

    std::vector<std::string> m_boxes;     // texts shown, in order
    std::deque<int> m_answers;            // answers to give (IDOK when none is left)
    std::vector<std::string> m_proposed;  // names the file dialogs proposed
    std::deque<std::string> m_chosen;     // names to choose (cancel when none is left)
};

// A document holding one line of text, saved after its class record.
class CTestDoc : public CDocument {
    DECLARE_SERIAL(CTestDoc)
public:
    void Serialize(CArchive& ar) override;
    void DeleteContents() override { m_text.Empty(); }

    CString m_text;
    enum Failure { noFailure, fileFailure, libraryFailure };
    Failure m_failNextSave = noFailure;  // the next store throws midway
};

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    void OnDraw(CDC*) override {}
};

// The test document's template: extension ".tst", no resources needed.
CSingleDocTemplate* AddTestTemplate(CWinApp& app,
                                    CRuntimeClass* pFrameClass = RUNTIME_CLASS(CFrameWnd),
                                    CRuntimeClass* pViewClass = RUNTIME_CLASS(CTestView));

// A fresh directory for a test's files (emptied first).
std::string TestDirectory(const char* name);
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::string ReadFileBytes(const std::string& path);

// The single-document template: ties the document to the main frame and the board view and
// decides which files the program attempts to open.
#pragma once

#include "platform/framework/Framework.h"

class CQdpDocTemplate : public CSingleDocTemplate {
public:
    CQdpDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                    CRuntimeClass* pViewClass);
    ~CQdpDocTemplate() override;

    Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) override;
    // Files dropped on the window or opened from the shell arrive here too; they get the
    // same guards as the Load command.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
};

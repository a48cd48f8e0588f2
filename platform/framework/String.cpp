/*
 * Implements the searching, cutting, formatting and buffer operations of a text value stored in a
 * std::string. Positions and counts are byte based, and searches return -1 where std::string gives
 * npos. Formatting builds its result apart from the target and stores it last, so arguments may
 * point into the string being replaced. A caller that writes through GetBuffer must call
 * ReleaseBuffer afterwards to bring the length back in line with the text.
 */
#include "platform/framework/String.h"
#include "platform/framework/FrameworkStrings.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// A negative start counts as 0 in the length too, so Mid(-3) returns the whole string.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - std::max(nFirst, 0)); }

CString CString::Mid(int nFirst, int nCount) const {
    // The start is clamped first because the count's limit depends on it: on "hello", Mid(3, 10)
    // gives "lo", and a start past the end gives an empty string.
    nFirst = std::clamp(nFirst, 0, GetLength());
    nCount = std::clamp(nCount, 0, GetLength() - nFirst);
    return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

// The cast to unsigned char matters, since isspace is undefined for negative values such as
// accented ANSI characters.
void CString::TrimLeft() {
    size_t n = 0;
    while (n < m_str.size() && isspace(static_cast<unsigned char>(m_str[n]))) ++n;
    m_str.erase(0, n);
}

void CString::TrimRight() {
    while (!m_str.empty() && isspace(static_cast<unsigned char>(m_str.back()))) m_str.pop_back();
}

int CString::Find(char ch, int nStart) const {
    if (nStart < 0 || nStart >= GetLength()) return -1;
    const auto pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCSTR pszSub, int nStart) const {
    // Unlike the character search, a start equal to the length is allowed, as an empty substring
    // matches there.
    if (nStart < 0 || nStart > GetLength()) return -1;
    const auto pos = m_str.find(pszSub, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    const auto pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(LPCSTR pszCharSet) const {
    const auto pos = m_str.find_first_of(pszCharSet);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CString::FormatV(LPCSTR pszFormat, va_list args) {
    va_list copy;
    // The measuring pass consumes its argument list, so it runs on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    const int n = vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
        return;
    }
    // vsnprintf also writes a terminating zero: a five-character result needs six bytes, and the
    // resize below drops the extra one.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    vsnprintf(out.data(), out.size(), pszFormat, args);
    out.resize(static_cast<size_t>(n));
    m_str = std::move(out);
}

void CString::FormatText(LPCSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

BOOL CString::LoadString(UINT nID) {
    const std::string text = AfxLoadFrameworkString(nID);
    // An empty text counts as not found.
    if (text.empty()) {
        m_str.clear();
        return FALSE;
    }
    m_str = text;
    return TRUE;
}

LPSTR CString::GetBuffer(int nMinBufLength) {
    // Only grows the string. Until ReleaseBuffer, GetLength includes the added zero bytes.
    if (nMinBufLength > GetLength()) m_str.resize(static_cast<size_t>(nMinBufLength));
    return m_str.data();
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
    m_str.resize(static_cast<size_t>(std::max(nNewLength, 0)));
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    if (nNewLength < 0) nNewLength = static_cast<int>(strlen(m_str.c_str()));
    // The length can shrink but not grow here, so a value beyond the buffer is cut to its size.
    m_str.resize(static_cast<size_t>(std::min(nNewLength, GetLength())));
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCSTR psz1, LPCSTR psz2) {
    CString format;
    format.LoadString(nIDS);
    std::string out;
    const std::string& f = format.str();
    for (size_t i = 0; i < f.size(); ++i) {
        // One pass over the format, so a "%2" inside psz1 is copied as plain text. A percent sign
        // before anything but 1 or 2 is kept.
        if (f[i] == '%' && i + 1 < f.size() && (f[i + 1] == '1' || f[i + 1] == '2')) {
            const LPCSTR arg = f[i + 1] == '1' ? psz1 : psz2;
            out += arg ? arg : "";
            ++i;
        } else {
            out += f[i];
        }
    }
    rString = CString(std::move(out));
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCSTR psz1) {
    AfxFormatString2(rString, nIDS, psz1, nullptr);
}

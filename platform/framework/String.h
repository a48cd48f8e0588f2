// CString: an ANSI text value with the framework's operations.
#pragma once

#include "platform/framework/Core.h"
#include <cstdarg>
#include <string>
#include <type_traits>

// Owns its text, so copies are independent. Construction, assignment, appending and comparison
// take a null LPCSTR as empty text; Find, FindOneOf and the format functions need a real pointer.
class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCSTR psz) : m_str(psz ? psz : "") {}
    // Takes exactly nLength bytes, zeros included, so pch needs no terminator but must have that
    // many readable bytes. A negative length gives an empty string.
    CString(LPCSTR pch, int nLength) : m_str(pch, nLength > 0 ? static_cast<size_t>(nLength) : 0) {}
    CString(char ch, int nRepeat = 1) : m_str(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0, ch) {}
    // Explicit, so a std::string does not turn into a CString unnoticed.
    explicit CString(std::string s) : m_str(std::move(s)) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCSTR psz) {
        m_str = psz ? psz : "";
        return *this;
    }
    CString& operator=(char ch) {
        m_str.assign(1, ch);
        return *this;
    }

    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // The index is not checked. It must lie from 0 to GetLength(), where the last value reads the
    // terminating zero.
    char GetAt(int nIndex) const { return m_str[static_cast<size_t>(nIndex)]; }
    char operator[](int nIndex) const { return GetAt(nIndex); }
    // The pointer belongs to this object and is good until the string is changed or destroyed, so
    // do not keep one taken from a temporary. The conversion lets a CString be passed directly to
    // Win32 calls.
    operator LPCSTR() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    CString& operator+=(const CString& s) {
        m_str += s.m_str;
        return *this;
    }
    CString& operator+=(LPCSTR psz) {
        if (psz) m_str += psz;
        return *this;
    }
    CString& operator+=(char ch) {
        m_str += ch;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) {
        return CString(a.m_str + b.m_str);
    }
    // The mixed overloads are needed because CString and LPCSTR convert to each other; with an
    // exact match for each pair the compiler has no ambiguous choice.
    friend CString operator+(const CString& a, LPCSTR b) {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(LPCSTR a, const CString& b) {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const CString& a, char b) {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(char a, const CString& b) {
        CString r(a);
        r += b;
        return r;
    }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    // A null pointer equals an empty string, in keeping with the constructor.
    friend bool operator==(const CString& a, LPCSTR b) { return a.m_str == (b ? b : ""); }
    friend bool operator==(LPCSTR a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, LPCSTR b) { return !(a == b); }
    friend bool operator!=(LPCSTR a, const CString& b) { return !(b == a); }
    // Ordering is by byte value, so it is case-sensitive and ignores locale: "Z" sorts before "a".
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    // Mid clamps the count, so Left(10) on "abc" gives "abc" and a negative count gives an empty
    // string.
    CString Left(int nCount) const { return Mid(0, nCount); }
    void TrimLeft();
    void TrimRight();

    int Find(char ch) const { return Find(ch, 0); }
    int Find(char ch, int nStart) const;
    int Find(LPCSTR pszSub) const { return Find(pszSub, 0); }
    int Find(LPCSTR pszSub, int nStart) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR pszCharSet) const;

    // printf formatting; a CString argument stands for its text, as the framework's callers
    // expect (a C variadic call could not carry the object).
    template <class... Args>
    void Format(LPCSTR pszFormat, const Args&... args) {
        // Each argument passes through FormatArg first, so a CString reaches the variadic call as
        // a character pointer. The types must still match the format, as with printf.
        FormatText(pszFormat, FormatArg(args)...);
    }
    template <class... Args>
    void Format(UINT nFormatID, const Args&... args) {
        // If the id has no text, the format stays empty and so does the result.
        CString format;
        format.LoadString(nFormatID);
        FormatText(format, FormatArg(args)...);
    }
    // The list in args is used up by the call; the caller still has to run va_end on it.
    void FormatV(LPCSTR pszFormat, va_list args);
    // Loads a string resource (or the framework's own text for its ids); FALSE when neither exists.
    BOOL LoadString(UINT nID);

    // Direct access: the buffer holds at least nMinBufLength characters plus a terminating zero.
    LPSTR GetBuffer(int nMinBufLength);
    // Sets the length exactly, cutting or padding with zero bytes; a negative length counts as 0.
    LPSTR GetBufferSetLength(int nNewLength);
    // nNewLength -1 takes the length up to the first zero.
    void ReleaseBuffer(int nNewLength = -1);

private:
    // Being no template, this overload wins for a CString. The pointer refers to the caller's
    // object, which outlives the formatting call.
    static LPCSTR FormatArg(const CString& s) { return s; }
    // Decay turns a string literal into a pointer, since a function cannot return an array;
    // numbers and pointers pass by value.
    template <class T>
    static std::decay_t<const T&> FormatArg(const T& value) {
        return value;
    }
    void FormatText(LPCSTR pszFormat, ...);

    // May contain zero bytes. GetLength counts them, while code reading through LPCSTR stops at
    // the first.
    std::string m_str;
};

// %1 in the string resource nIDS is replaced by psz1 (and %2 by psz2).
void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCSTR psz1);
// A null psz1 or psz2 puts nothing in place of its marker.
void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCSTR psz1, LPCSTR psz2);

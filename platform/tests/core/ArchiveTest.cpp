// Archives: little-endian values and class records round-trip; a short or foreign record is
// refused with the archive exception that names the fault.
#include "platform/framework/Framework.h"

#include <gtest/gtest.h>
#include <vector>

// Outside the anonymous namespace: the serial classes' extraction operators have external linkage.
class CRecord : public CObject {
    DECLARE_SERIAL(CRecord)
public:
    CRecord() = default;
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    LONG m_value = 0;
};
// The versionable flag lets a record with another schema number load and leaves the number for
// GetObjectSchema. The two classes below are registered without it, so theirs is a fixed schema.
IMPLEMENT_SERIAL(CRecord, CObject, VERSIONABLE_SCHEMA | 1)

class CDerivedRecord : public CRecord {
    DECLARE_SERIAL(CDerivedRecord)
};
IMPLEMENT_SERIAL(CDerivedRecord, CRecord, 1)

class COther : public CObject {
    DECLARE_SERIAL(COther)
};
IMPLEMENT_SERIAL(COther, CObject, 1)

namespace {

std::vector<BYTE> Stored(void (*write)(CArchive&)) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // Closing flushes what the archive still buffers. The file's bytes are complete only after
        // that.
        ar.Close();
    }
    return file.Data();
}

// The cause of the archive exception that reading the bytes raises, or -1 for none.
int LoadCause(const std::vector<BYTE>& bytes, const CRuntimeClass* pRequested) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        ar.SerializeClass(pRequested);
    } catch (CArchiveException* e) {
        // The cause is copied out first because Delete may free the exception, which is thrown as
        // a pointer.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(Archive, ValuesRoundTripLittleEndian) {
    const auto bytes = Stored([](CArchive& ar) {
        // The casts choose the operators and so the widths: 1, 2, 4, 4 and 4 bytes. -2 is
        // 0xFFFFFFFE and is stored as FE FF FF FF. The string adds one length byte and its three
        // characters without a terminator, 19 bytes in all.
        ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << static_cast<DWORD>(0x789ABCDE)
           << static_cast<LONG>(-2) << static_cast<int>(-3) << CString("abc");
    });
    const std::vector<BYTE> expected = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xFF, 0xFF,
                                        0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 3,    'a',  'b',  'c'};
    EXPECT_EQ(bytes, expected);

    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    BYTE b = 0;
    WORD w = 0;
    DWORD dw = 0;
    LONG l = 0;
    int i = 0;
    CString s;
    ar >> b >> w >> dw >> l >> i >> s;
    EXPECT_EQ(b, 0x12);
    EXPECT_EQ(w, 0x3456);
    EXPECT_EQ(dw, 0x789ABCDEu);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(i, -3);
    EXPECT_STREQ(s, "abc");
}

TEST(Archive, ReadGivesFewerBytesAtTheEndWithoutException) {
    const std::vector<BYTE> bytes = {1, 2, 3};
    CMemFile file(bytes.data(), 3);
    CArchive ar(&file, CArchive::load);
    BYTE buffer[8] = {};
    // Read reports how much it got, 3 of 8 and then 0, and leaves the shortage to the caller. The
    // extraction operator needs all its bytes and throws instead.
    EXPECT_EQ(ar.Read(buffer, 8), 3u);
    EXPECT_EQ(ar.Read(buffer, 8), 0u);
    DWORD dw = 0;
    EXPECT_THROW(ar >> dw, CArchiveException*);
}

TEST(Archive, ClassRecordHeaderAndSchema) {
    const auto bytes = Stored([](CArchive& ar) { ar.SerializeClass(RUNTIME_CLASS(CRecord)); });
    // Four parts in order: the tag FFFF for a class not yet seen in this archive, schema 1, the
    // name's length 7, and the name without a terminator.
    const std::vector<BYTE> expected = {0xFF, 0xFF, 1, 0, 7, 0, 'C', 'R', 'e', 'c', 'o', 'r', 'd'};
    EXPECT_EQ(bytes, expected);

    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.SerializeClass(RUNTIME_CLASS(CRecord));
    EXPECT_EQ(ar.GetObjectSchema(), 1u);
    // Reading the schema uses it up, so a second call gives -1. Code that needs the number twice
    // has to keep it.
    EXPECT_EQ(ar.GetObjectSchema(), static_cast<UINT>(-1));
}

TEST(Archive, VersionableSchemaOfAnotherNumberIsAccepted) {
    std::vector<BYTE> bytes = {0xFF, 0xFF, 2, 0, 7, 0, 'C', 'R', 'e', 'c', 'o', 'r', 'd'};
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // The record says 2 while the class is registered with 1. The same difference for COther, in
    // the table of refused records, ends in badSchema.
    ar.SerializeClass(RUNTIME_CLASS(CRecord));
    EXPECT_EQ(ar.GetObjectSchema(), 2u);
}

TEST(Archive, ForeignOrShortRecordsAreRefused) {
    const std::vector<BYTE> good = {0xFF, 0xFF, 1, 0, 7, 0, 'C', 'R', 'e', 'c', 'o', 'r', 'd'};
    std::vector<BYTE> longName = {0xFF, 0xFF, 1, 0, 64, 0};
    // The name is as long as its length field says, 70 bytes with the header, so this record is
    // not refused for being cut off.
    longName.resize(6 + 64, 'x');
    // Which cause is expected depends on how far the reading gets. Too few bytes for the tag give
    // endOfFile, while a name with 6 of its 7 characters gives badClass. The bytes {1, 0x80} form
    // the word 0x8001, a reference to class 1 when none has been read. COther is registered but
    // does not derive from CRecord; CDerivedRecord does, so it passes, with -1 for no exception.
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        const CRuntimeClass* requested;
        int cause;
    } cases[] = {
        {"empty", {}, RUNTIME_CLASS(CRecord), CArchiveException::endOfFile},
        {"one byte", {0xFF}, RUNTIME_CLASS(CRecord), CArchiveException::endOfFile},
        {"null tag", {0, 0}, RUNTIME_CLASS(CRecord), CArchiveException::badIndex},
        {"object tag", {1, 0}, RUNTIME_CLASS(CRecord), CArchiveException::badIndex},
        {"unknown class index", {1, 0x80}, RUNTIME_CLASS(CRecord), CArchiveException::badIndex},
        {"name cut short",
         {good.begin(), good.end() - 1},
         RUNTIME_CLASS(CRecord),
         CArchiveException::badClass},
        {"unregistered name",
         {0xFF, 0xFF, 1, 0, 3, 0, 'C', 'Z', 'z'},
         RUNTIME_CLASS(CRecord),
         CArchiveException::badClass},
        {"name of 64 characters", longName, RUNTIME_CLASS(CRecord), CArchiveException::badClass},
        {"unrelated class",
         {0xFF, 0xFF, 1, 0, 6, 0, 'C', 'O', 't', 'h', 'e', 'r'},
         RUNTIME_CLASS(CRecord),
         CArchiveException::badClass},
        {"fixed schema mismatch",
         {0xFF, 0xFF, 2, 0, 6, 0, 'C', 'O', 't', 'h', 'e', 'r'},
         RUNTIME_CLASS(COther),
         CArchiveException::badSchema},
        {"derived class accepted",
         {0xFF, 0xFF, 1,   0,   14,  0,   'C', 'D', 'e', 'r',
          'i',  'v',  'e', 'd', 'R', 'e', 'c', 'o', 'r', 'd'},
         RUNTIME_CLASS(CRecord),
         -1},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadCause(c.bytes, c.requested), c.cause) << c.what;
}

TEST(Archive, ObjectsRoundTripAndRepeatAsReferences) {
    CRecord first;
    first.m_value = 41;
    CDerivedRecord second;
    second.m_value = -7;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The casts select the operator for object pointers. The repeated first object is written
        // as a reference to the earlier one, not as a second copy.
        ar << static_cast<const CObject*>(&first) << static_cast<const CObject*>(&second)
           << static_cast<const CObject*>(&first);
        ar.Close();
    }
    // Storing leaves the position at the end of the file, so loading has to begin with a seek.
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load);
    CRecord* a = nullptr;
    CRecord* b = nullptr;
    CRecord* c = nullptr;
    ar >> a >> b >> c;
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->m_value, 41);
    EXPECT_EQ(b->m_value, -7);
    // The pointer is a CRecord*, but the class named in the record decides what is created.
    // CDerivedRecord has no Serialize of its own, so its -7 travels through the inherited one.
    EXPECT_TRUE(b->IsKindOf(RUNTIME_CLASS(CDerivedRecord)));
    EXPECT_EQ(c, a);
    // Loading creates the objects on the heap and hands them to the caller. As c is the same
    // object as a, two deletes free everything.
    delete a;
    delete b;
}

TEST(Archive, ErrorMessageIsUnexpectedFileFormat) {
    // This exception is a local that is never thrown, so it needs no Delete.
    CArchiveException e(CArchiveException::badClass);
    char text[128];
    ASSERT_TRUE(e.GetErrorMessage(text, sizeof text));
    EXPECT_STREQ(text, "Unexpected file format.");
}

}  // namespace

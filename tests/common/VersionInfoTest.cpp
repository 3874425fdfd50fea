/*
 * Checks two sources of version facts: the version block inside a file, read by CVersionInfo, and
 * the system's own version record, classified by CWindowsVersion. The first is loaded from a path,
 * asked for texts and numbers, and must go on answering with empty results when nothing is loaded.
 * For the second, a test puts a made-up record in place with ScopedSystemVersion, calls the static
 * Init, and then asks an instance. What Init read is shared by the instances, so Init has to run
 * again after each change of record.
 */
#include "common/VersionInfo.h"
#include "common/WindowsVersion.h"
#include "platform/Folders.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <fstream>

TEST(VersionInfo, ReadsTheProgramsOwnBlock)
{
    CVersionInfo info;
    // Everything below needs the block, so a failed load ends the test here.
    ASSERT_TRUE(info.Load(platform::ProgramResourcePath()));
    EXPECT_EQ(info.GetString("ProductName"), "Pellwick");
    std::string version = info.GetString("ProductVersion");
    // Three points, hence four numbers.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3) << version;
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
    // The key holds the language in its high word and the code page in its low word, so 0x0409 is
    // asked for here and 0x0407 in the next check.
    EXPECT_EQ(info.GetString("ProductName", 0x040904b0), "Pellwick");
    EXPECT_EQ(info.GetString("ProductName", 0x040704b0), "");  // no German strings
    // A missing value and a missing language both give an empty text; a caller cannot tell them
    // apart.
    EXPECT_EQ(info.GetString("NoSuchValue"), "");

    VS_FIXEDFILEINFO fixed{};
    ASSERT_TRUE(info.GetFixedInfo(fixed));
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    // The fixed record and the texts carry the same numbers.
    std::string fourParts = version;
    std::replace(fourParts.begin(), fourParts.end(), '.', ',');
    EXPECT_EQ(info.GetProductVersion(), fourParts);
    EXPECT_EQ(info.GetFileVersion(), fourParts);

    // After Unload the object may still be asked; it answers with empty texts and false.
    info.Unload();
    EXPECT_EQ(info.GetString("ProductName"), "");
    EXPECT_EQ(info.GetProductVersion(), "");
    EXPECT_FALSE(info.GetFixedInfo(fixed));
}

TEST(VersionInfo, FileWithoutVersionBlockLoadsNothing)
{
    std::filesystem::path file = platform::TempFolder() / "plain.res";
    {
        // Only the empty entry that opens every resource file.
        const uint8_t empty[32] = {0, 0, 0, 0, 32, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};
        // The stream is a temporary and closes at the end of this statement, so the bytes are on
        // disk before Load opens the file.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(empty), sizeof empty);
    }
    CVersionInfo info;
    EXPECT_FALSE(info.Load(file));
    EXPECT_EQ(info.GetString("ProductName"), "");
    // A file that does not exist fails in the same way as one without a block, and the same object
    // can be used for the second try.
    EXPECT_FALSE(info.Load(platform::TempFolder() / "missing.exe"));
    EXPECT_EQ(info.GetFileVersion(), "");
}

namespace {

// Builds a system record from the fields the tests vary; the defaults describe a workstation
// without service pack or suite.
OSVERSIONINFOEX Record(uint32_t platformId, uint32_t major, uint32_t minor, uint32_t build, const char* servicePack = "",
                       uint16_t suite = 0, uint8_t productType = VER_NT_WORKSTATION)
{
    OSVERSIONINFOEX r{};
    r.dwPlatformId = platformId;
    r.dwMajorVersion = major;
    r.dwMinorVersion = minor;
    r.dwBuildNumber = build;
    // Copies at most one byte less than the array holds. The record was zeroed above, so the last
    // byte stays zero and the text is terminated even if it was cut.
    std::strncpy(r.szCSDVersion, servicePack, sizeof r.szCSDVersion - 1);
    r.wSuiteMask = suite;
    r.wProductType = productType;
    return r;
}

}  // namespace

TEST(WindowsVersion, NamesAndCodesOfRecords)
{
    struct Case {
        OSVERSIONINFOEX record;
        int code;
        const char* name;
    };
    // Codes 1 to 7 belong to platform 1, 101 to 105 to platform 2, and 201 to platform 3. Code 0
    // stands for a record that matches no known release, such as build 900 of 4.0 or version 6.1.
    const Case cases[] = {
        {Record(1, 4, 0, 950), 1, "Windows 95"},
        {Record(1, 4, 0, 1080), 2, "Windows 95 SP1"},
        {Record(1, 4, 3, 1111), 3, "Windows 95 OSR2"},
        {Record(1, 4, 0, 900), 0, "unknown Windows version"},
        {Record(1, 4, 10, 1998), 4, "Windows 98"},
        {Record(1, 4, 10, 2182), 5, "Windows 98 SP1"},
        {Record(1, 4, 10, 2222), 6, "Windows 98 SE"},
        // Only the low word of the build number counts.
        {Record(1, 4, 10, 0x040A0000 | 2222), 6, "Windows 98 SE"},
        {Record(1, 4, 90, 3000), 7, "Windows ME"},
        {Record(2, 3, 51, 1057), 101, "Windows NT 3.51"},
        {Record(2, 4, 0, 1381), 102, "Windows NT 4"},
        {Record(2, 5, 0, 2195), 103, "Windows 2000"},
        {Record(2, 5, 1, 2600), 104, "Windows XP"},
        {Record(2, 5, 2, 3790), 105, "Windows Server 2003"},
        {Record(3, 5, 0, 1), 201, "Windows CE"},
        {Record(2, 6, 1, 7601), 0, "unknown Windows version"},
    };
    for (const Case& c : cases) {
        ScopedSystemVersion system(&c.record);
        // Has to follow the line above, as Init is what takes in the record now in place.
        CWindowsVersion::Init();
        CWindowsVersion version;
        // True for the unknown releases too: valid means that a record was obtained, not that it
        // has a name.
        EXPECT_TRUE(version.IsValid());
        EXPECT_EQ(version.GetVersionCode(), c.code) << c.name;
        EXPECT_EQ(version.GetVersionName(), c.name);
    }
}

TEST(WindowsVersion, ReleaseTests)
{
    // Made before the first Init and used in every block: its answers follow the latest Init, not
    // the moment it was created.
    CWindowsVersion version;
    {
        OSVERSIONINFOEX seven = Record(2, 6, 1, 7601, "Service Pack 1");
        ScopedSystemVersion system(&seven);
        CWindowsVersion::Init();
        // Version 6.1 has no name in the table above, yet the "or later" tests hold for it, while
        // the tests for one exact release do not.
        EXPECT_TRUE(version.IsWin2000OrLater());
        EXPECT_TRUE(version.IsXPOrLater());
        EXPECT_FALSE(version.IsXP());
        EXPECT_FALSE(version.IsServer2003());
        // The number is read from the text "Service Pack 1", the only place where Record puts it.
        EXPECT_EQ(version.GetServicePack(), 1);
    }
    {
        OSVERSIONINFOEX home = Record(2, 5, 1, 2600, "Service Pack 2", VER_SUITE_PERSONAL);
        ScopedSystemVersion system(&home);
        CWindowsVersion::Init();
        EXPECT_TRUE(version.IsXP());
        // Home and Professional share version 5.1; the personal bit in the suite mask tells them
        // apart.
        EXPECT_TRUE(version.IsXPHome());
        EXPECT_FALSE(version.IsXPProfessional());
        EXPECT_TRUE(version.IsXPSP2());
        EXPECT_EQ(version.GetServicePack(), 2);
    }
    {
        OSVERSIONINFOEX pro = Record(2, 5, 1, 2600, "");
        ScopedSystemVersion system(&pro);
        CWindowsVersion::Init();
        EXPECT_TRUE(version.IsXPProfessional());
        EXPECT_FALSE(version.IsXPSP2());
        EXPECT_EQ(version.GetServicePack(), 0);
    }
    {
        // NT 4 answers only the basic record: no suite mask or product type.
        OSVERSIONINFOEX nt4 = Record(2, 4, 0, 1381, "Service Pack 6", VER_SUITE_PERSONAL);
        ScopedSystemVersion system(&nt4);
        CWindowsVersion::Init();
        // The record does carry a suite mask and a product type, so the zeros show that they are
        // not taken over for this version.
        EXPECT_EQ(CWindowsVersion::GetInfo().wSuiteMask, 0);
        EXPECT_EQ(CWindowsVersion::GetInfo().wProductType, 0);
        EXPECT_EQ(version.GetServicePack(), 6);
        EXPECT_FALSE(version.IsWin2000OrLater());
        EXPECT_FALSE(version.IsXPOrLater());
    }
    {
        // A null record makes the system's answer fail, and Init must leave the class marked as
        // not valid.
        ScopedSystemVersion failing(nullptr);
        CWindowsVersion::Init();
        EXPECT_FALSE(version.IsValid());
    }
}

TEST(WindowsVersion, HostAnswersAFixedNtRecord)
{
    // No record is put in place here, so Init reads what the platform layer itself answers.
    CWindowsVersion::Init();
    CWindowsVersion version;
    EXPECT_TRUE(version.IsValid());
    EXPECT_TRUE(version.IsWin2000OrLater());
    EXPECT_EQ(version.GetVersionName(), "unknown Windows version");
}

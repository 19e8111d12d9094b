// What Windows shows of the program without starting it, read from
// trisecant.exe itself: a program of the graphical subsystem (no console
// window), its icon in every size with MAINICON first, its version, and the
// manifest that makes it sharp at every display scale.
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// Widens the path one char at a time, which is right for ASCII only; sizeof counts the literal's
// closing zero, hence the - 1.
const std::wstring Program(TRISECANT_PROGRAM, TRISECANT_PROGRAM + sizeof TRISECANT_PROGRAM - 1);

class WindowsProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data, the program runs none of its code and loads none of its libraries, yet
        // the handle serves the resource functions.
        module_ = LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot read " << TRISECANT_PROGRAM << ": error " << GetLastError();
    }
    void TearDown() override
    {
        // TearDown runs even when the ASSERT in SetUp has failed, and module_ is null then.
        if (module_)
            FreeLibrary(module_);
    }

    // Copies a resource's bytes out of the mapped program, zero bytes included, so the string
    // outlives the module. An absent resource gives an empty string, which the tests catch by its
    // size.
    std::string Resource(const wchar_t* name, const wchar_t* type) const
    {
        const HRSRC found = FindResourceW(module_, name, type);
        if (!found)
            return "";
        const HGLOBAL loaded = LoadResource(module_, found);
        return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST(WindowsProgram, IsAProgramOfTheGraphicalSubsystem)
{
    std::ifstream file(TRISECANT_PROGRAM, std::ios::binary);
    // Zeroed first, so that a file that is missing or too short fails at the signature check.
    IMAGE_DOS_HEADER dos{};
    file.read(reinterpret_cast<char*>(&dos), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS64 nt{};
    file.seekg(dos.e_lfanew);
    file.read(reinterpret_cast<char*>(&nt), sizeof nt);
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

// Explorer, the taskbar and the Start menu take the first icon of the
// program, and pick the size that fits the display's scale.
TEST_F(WindowsProgramTest, TheFirstIconIsMainiconInEverySize)
{
    std::vector<std::wstring> names;
    EnumResourceNamesW(
        module_, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
            // A resource known by number has no text behind its name pointer, so it must not be
            // read as a string; it is listed as "#".
            reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(IS_INTRESOURCE(name) ? L"#" : name);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&names));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), L"MAINICON");

    // The group's directory: a header of three words, then 14 bytes per
    // picture, whose first byte is its width (0 for 256).
    const std::string group = Resource(L"MAINICON", RT_GROUP_ICON);
    ASSERT_GE(group.size(), 6u);
    const unsigned count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5]) << 8;
    // This also keeps the loop inside the string: six pictures give 6 + 14 * 6 = 90 bytes, and the
    // last width is read at 6 + 14 * 5 = 76.
    ASSERT_EQ(group.size(), 6 + 14u * count);
    std::set<int> sizes;
    for (unsigned i = 0; i < count; ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        sizes.insert(width == 0 ? 256 : width);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 64, 128, 256}));
}

std::wstring VersionText(const std::vector<char>& info, const wchar_t* name)
{
    wchar_t* text = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) || length == 0)
        return L"";
    // The length counts the closing zero: a text of 9 letters comes with length 10. A length of 0
    // has returned above, so the subtraction cannot wrap.
    return std::wstring(text, length - 1);
}

TEST(WindowsProgram, CarriesItsVersionNameAndCopyright)
{
    const DWORD size = GetFileVersionInfoSizeW(Program.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(Program.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first, so the major number lands in the high word: version 1.2
    // is 0x00010002.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(TRISECANT_VERSION_MINOR, TRISECANT_VERSION_MAJOR));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(0, TRISECANT_VERSION_PATCH));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(VersionText(info, L"ProductName"), L"trisecant");
    EXPECT_EQ(VersionText(info, L"ProductVersion"), TRISECANT_VERSION);
    EXPECT_EQ(VersionText(info, L"FileDescription"), TRISECANT_DESCRIPTION);
    EXPECT_EQ(VersionText(info, L"OriginalFilename"), L"trisecant.exe");
    // Matches only at position 0; the text after the prefix is left open.
    EXPECT_EQ(VersionText(info, L"LegalCopyright").rfind(L"Copyright (c) ", 0), 0u);
}

TEST_F(WindowsProgramTest, ItsManifestAsksForPerMonitorScalingAndCommonControls6)
{
    const std::string manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    // The searched texts begin at the end of the opening tag, so attributes in that tag do not
    // matter. Windows versions that do not know dpiAwareness go by dpiAware.
    EXPECT_NE(manifest.find(">PerMonitorV2</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
}

}  // namespace

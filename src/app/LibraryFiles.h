// The library's file items (sounds, bitmaps, binaries) as both the Symbol
// Library window and the link-name table reach them: listing, adding a
// chosen file, naming its class and removing it.
#pragma once

#include <string>

#include "platform/ui/WinTypes.h"

class CLibItem;
class CObject;
class CShapeBitmap;
class CSwfBinary;
class CSwfSound;
class CZevDoc;

namespace ui {
class CWnd;
}

enum class LibraryFileKind { Sounds, Bitmaps, Binaries };

// A library file's item as the pages read and write it.
struct LibraryFileItem {
    CSwfSound* sound = nullptr;
    CShapeBitmap* bitmap = nullptr;
    CSwfBinary* binary = nullptr;

    explicit LibraryFileItem(const CLibItem& entry);
    explicit LibraryFileItem(CObject* item);
    bool Valid() const { return sound || bitmap || binary; }
    std::string FileName() const;
    // The class name in ActionScript 3 documents, else the linkage name.
    std::string ExportName(const CZevDoc& doc) const;
    void SetExportName(const CZevDoc& doc, const std::string& name) const;
    void GetClassInfo(std::string& linkage, std::string& className, std::string& baseClass, int& order,
                      int& exported) const;
    // The export order stays as it was.
    void SetClassInfo(const std::string& className, const std::string& baseClass, int exported) const;
    int GetExportFlag() const;
    void SetExportFlag(int exported) const;
};

int LibraryFileCount(const CZevDoc& doc, LibraryFileKind kind);
CLibItem* LibraryFileAt(const CZevDoc& doc, LibraryFileKind kind, int index);
// The entry of that kind whose item names exactly that file.
CLibItem* LibraryEntryForFile(const CZevDoc& doc, LibraryFileKind kind, const std::string& path);

// The file the user picks for a new entry of the kind; empty when cancelled.
std::string ChooseLibraryFile(LibraryFileKind kind, platform::HWND parent);
// The entry a chosen file makes, or the one the library has for it; null
// (after a message where one is due) when none.
CLibItem* AddLibraryFile(CZevDoc& doc, LibraryFileKind kind, const std::string& chosen);
// Takes the entry out of the document and frees it; false when the
// document keeps it.
bool RemoveLibraryFile(CZevDoc& doc, LibraryFileKind kind, CLibItem* entry);
// The kind's class dialog on the entry; true when a class was stored, false
// on Cancel or a name another entry of the kind has (after its message).
bool EditLibraryFileClass(CZevDoc& doc, LibraryFileKind kind, CLibItem& entry, ui::CWnd* parent);

class CLibFont;
class CZevApp;

// Library fonts, for the Symbol Library window's fonts page and the
// link-name table's: a face chosen in the "Add Font" dialog (the last text's
// face to start with) with glyphs for every character of its set, added to
// the library; null when cancelled or refused.
CLibFont* AddLibraryFont(CZevDoc& doc, CZevApp& app, ui::CWnd* parent);
// The font's name through the class dialog (ActionScript 3) or the linkage
// dialog; true when stored, false on Cancel or a name another library font
// has (after its message).
bool EditLibraryFontName(CZevDoc& doc, CLibFont& entry, ui::CWnd* parent);
// Takes the font out of the library and frees it; false when it stays.
bool RemoveLibraryFont(CZevDoc& doc, CLibFont* entry);

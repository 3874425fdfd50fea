/*
 * Puts sounds, bitmaps and binaries behind one LibraryFileItem, so that listing, adding, naming
 * and removing need only a kind and an entry; library fonts have functions of their own at the
 * end. A picked path runs from ChooseLibraryFile to AddLibraryFile, which returns the entry
 * already held for that file or makes a new one and hands it to the document. The class and name
 * editors ask first, then compare the answer with the other entries, and write to the item and
 * mark the document modified only once no clash is found. The kind passed in must match the
 * entry's real type, because the casts that depend on it are unchecked.
 */
#include "app/LibraryFiles.h"

#include <cstdint>
#include <memory>

#include "addtext.h"
#include "app/DataTables.h"
#include "app/ZevApp.h"
#include "app/dialogs/LibraryDialogs.h"
#include "editing/dialogs/AddTextDlg.h"
#include "editing/tools/ToolFrame.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "library.h"
#include "model/SharedMedia.h"
#include "model/binary/SwfBinary.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "colordialogs.h"
#include "resource.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/ImportDialogs.h"

LibraryFileItem::LibraryFileItem(const CLibItem& entry) : LibraryFileItem(entry.GetItem()) {}

// The item's own type decides which pointer is set. A null item, or one of another class such as a
// font, leaves all three null, and Valid() is then false.
LibraryFileItem::LibraryFileItem(CObject* item)
    : sound(dynamic_cast<CSwfSound*>(item)), bitmap(dynamic_cast<CShapeBitmap*>(item)),
      binary(dynamic_cast<CSwfBinary*>(item))
{}

namespace {

// Gives the base that sounds and bitmaps share, or null when the item is a binary or of no kind.
// Callers therefore deal with the binary first.
CSharedMedia* Media(const LibraryFileItem& item)
{
    // The cast gives both branches a common type; the two derived pointers alone could not meet in
    // one conditional expression.
    return item.sound ? static_cast<CSharedMedia*>(item.sound) : item.bitmap;
}

}  // namespace

std::string LibraryFileItem::FileName() const
{
    return sound ? sound->GetFileName() : bitmap ? bitmap->GetFileName() : binary ? binary->GetFileName() : "";
}

std::string LibraryFileItem::ExportName(const CZevDoc& doc) const
{
    if (binary)
        return binary->GetLinkageOrClassName(doc);
    const CSharedMedia* media = Media(*this);
    return media ? media->GetExportName(doc) : "";
}

void LibraryFileItem::SetExportName(const CZevDoc& doc, const std::string& name) const
{
    if (binary)
        binary->SetLinkageOrClassName(doc, name);
    else if (CSharedMedia* media = Media(*this))
        media->SetExportName(doc, name);
}

// The item must be valid: past the binary branch the media pointer is used without a test, unlike
// in ExportName. EditLibraryFileClass checks Valid() before it calls this.
void LibraryFileItem::GetClassInfo(std::string& linkage, std::string& className, std::string& baseClass, int& order,
                                   int& exported) const
{
    if (binary) {
        binary->GetClassDetails(linkage, className, baseClass, order, exported);
        return;
    }
    const CSharedMedia* media = Media(*this);
    linkage = media->m_strLinkage;
    className = media->m_strClass;
    baseClass = media->m_strBaseClass;
    // Of the two media kinds only a sound carries an option here, so a bitmap reports 0.
    order = sound ? sound->m_nClassOption : 0;
    exported = media->m_bExport;
}

// Needs a valid item, as GetClassInfo does. For sounds and bitmaps the linkage name and the
// sound's class option are left untouched.
void LibraryFileItem::SetClassInfo(const std::string& className, const std::string& baseClass, int exported) const
{
    if (binary) {
        // The binary's setter takes the order along with the rest, so the current one is passed
        // back to keep it.
        binary->SetClassDetails(className, baseClass, binary->m_ExportOrder, exported);
        return;
    }
    CSharedMedia* media = Media(*this);
    media->m_strClass = className;
    media->m_strBaseClass = baseClass;
    media->m_bExport = exported;
}

int LibraryFileItem::GetExportFlag() const
{
    if (binary)
        return binary->GetExportFlag();
    const CSharedMedia* media = Media(*this);
    // An item of no kind counts as not exported.
    return media ? media->GetExportFlag() : 0;
}

void LibraryFileItem::SetExportFlag(int exported) const
{
    if (binary)
        binary->SetExportFlag(exported);
    else if (CSharedMedia* media = Media(*this))
        media->SetExportFlag(exported);
}

int LibraryFileCount(const CZevDoc& doc, LibraryFileKind kind)
{
    switch (kind) {
    case LibraryFileKind::Sounds: return doc.GetLibSoundCount();
    case LibraryFileKind::Bitmaps: return doc.GetLibBitmapCount();
    // Binaries have no case of their own in these switches: whatever is neither a sound nor a
    // bitmap is handled as a binary.
    default: return doc.GetLibBinaryCount();
    }
}

// The index runs from 0 to LibraryFileCount - 1 for the same kind. The loops in this file still
// test the result for null before using it.
CLibItem* LibraryFileAt(const CZevDoc& doc, LibraryFileKind kind, int index)
{
    switch (kind) {
    case LibraryFileKind::Sounds: return doc.GetLibSound(index);
    case LibraryFileKind::Bitmaps: return doc.GetLibBitmap(index);
    default: return doc.GetLibBinary(index);
    }
}

CLibItem* LibraryEntryForFile(const CZevDoc& doc, LibraryFileKind kind, const std::string& path)
{
    // Paths are compared as plain text, so "media/a.mp3" does not match the full path of the same
    // file. AddLibraryFile therefore settles the form of the path before it looks here.
    for (int i = 0; i < LibraryFileCount(doc, kind); ++i)
        if (CLibItem* entry = LibraryFileAt(doc, kind, i);
            entry && LibraryFileItem(*entry).Valid() && LibraryFileItem(*entry).FileName() == path)
            return entry;
    return nullptr;
}

std::string ChooseLibraryFile(LibraryFileKind kind, platform::HWND parent)
{
    const unsigned flags = ui::CFileDialog::OFN_PATHMUSTEXIST | CImportDlg::OFN_HIDEREADONLY;
    if (kind == LibraryFileKind::Bitmaps) {
        CImportImageDlg dialog(platform::LoadString(IDS_IMPORT_IMAGE_TITLE), true, "", "", CImportDlg::OFN_EXPLORER | flags,
                               platform::LoadString(IDS_LIB_IMAGE_FILTER), parent);
        return dialog.DoModal() == platform::IDOK ? dialog.GetPathName() : std::string();
    }
    ui::CFileDialog dialog(true, "", "", flags,
                           kind == LibraryFileKind::Sounds ? platform::LoadString(IDS_LIB_SOUND_FILTER) : std::string(),
                           parent);
    return dialog.DoModal() == platform::IDOK ? dialog.GetPathName() : std::string();
}

CLibItem* AddLibraryFile(CZevDoc& doc, LibraryFileKind kind, const std::string& chosen)
{
    // A cancelled ChooseLibraryFile gives an empty path, which may be passed straight in and adds
    // nothing.
    if (chosen.empty())
        return nullptr;
    // Beside the document the path is kept relative, so the two move together.
    const std::string relative = doc.MakeRelativePath(chosen);
    // A relative path is kept only when it does not climb out of the document's folder:
    // "images/a.png" is stored as it is, while for "../a.png" the chosen path is stored instead.
    // An empty result also falls back to the chosen path.
    const std::string path = relative.empty() || relative.rfind("..", 0) == 0 ? chosen : relative;
    // Must follow the choice of path form, since entries are stored under that form. Adding the
    // same file twice gives the first entry back, so a non-null result does not prove that the
    // library grew.
    if (CLibItem* known = LibraryEntryForFile(doc, kind, path))
        return known;
    CLibItem* entry = nullptr;
    switch (kind) {
    case LibraryFileKind::Sounds: {
        // Only MP3 files, and only those whose frames can be read.
        if (!CZevDoc::HasExtension(path, "mp3"))
            return nullptr;
        auto sound = std::make_unique<CMP3Sound>(path);
        // If the test fails, the unique_ptr frees the sound on return; release() hands it to the
        // entry only after success.
        if (!sound->Play(doc, 1))
            return nullptr;
        entry = new CLibSound(sound.release());
        break;
    }
    case LibraryFileKind::Bitmaps:
        if (!CZevDoc::HasExtension(path, "jpg") && !CZevDoc::HasExtension(path, "png") &&
            !CZevDoc::HasExtension(path, "gif")) {
            platform::AfxMessageBox(platform::LoadString(IDS_NOT_SUPPORTED_IMAGE), platform::MB_OK);
            return nullptr;
        }
        entry = new CLibBitmap(new CDavBitmap(path));
        break;
    default:
        // The path may be relative to the document by now, so it is resolved before the file is
        // looked for.
        if (!StoredFileExists(doc.ResolvePath(path)))
            return nullptr;
        entry = new CLibBinary(new CSwfBinary(path));
        break;
    }
    // Done before the entry is offered to the document, so it also holds on the branch below that
    // deletes a refused entry.
    entry->OwnItem();
    int added = 0;
    switch (kind) {
    case LibraryFileKind::Sounds: added = doc.AddLibSound(static_cast<CLibSound*>(entry)); break;
    case LibraryFileKind::Bitmaps: added = doc.AddLibBitmap(static_cast<CLibBitmap*>(entry)); break;
    default: added = doc.AddLibBinary(static_cast<CLibBinary*>(entry)); break;
    }
    // The document did not take the entry, so it is still this function's to delete.
    if (!added) {
        delete entry;
        return nullptr;
    }
    return entry;
}

// A null entry gives false. After true the entry is gone and the caller must drop its pointer;
// after false the pointer is still good.
bool RemoveLibraryFile(CZevDoc& doc, LibraryFileKind kind, CLibItem* entry)
{
    if (!entry)
        return false;
    int removed = 0;
    switch (kind) {
    case LibraryFileKind::Sounds: removed = doc.RemoveLibSound(static_cast<CLibSound*>(entry)); break;
    case LibraryFileKind::Bitmaps: removed = doc.RemoveLibBitmap(static_cast<CLibBitmap*>(entry)); break;
    default: removed = doc.RemoveLibBinary(static_cast<CLibBinary*>(entry)); break;
    }
    if (!removed)
        return false;
    delete entry;
    return true;
}

bool EditLibraryFileClass(CZevDoc& doc, LibraryFileKind kind, CLibItem& entry, ui::CWnd* parent)
{
    const LibraryFileItem item(entry);
    if (!item.Valid())
        return false;
    std::string linkage, className, baseClass;
    int order = 0, exported = 1;
    item.GetClassInfo(linkage, className, baseClass, order, exported);
    std::unique_ptr<CSymbolClassDetailsDlg> dialog;
    switch (kind) {
    case LibraryFileKind::Sounds:
        // The default base class only fills the dialog when none is stored; the item itself
        // changes on OK alone.
        dialog = std::make_unique<CSoundClassDetailsDlg>(
            linkage, className, baseClass.empty() ? "flash.media.Sound" : baseClass, order, exported, &doc, parent);
        break;
    case LibraryFileKind::Bitmaps:
        dialog = std::make_unique<CBitmapClassDetailsDlg>(
            linkage, className, baseClass.empty() ? "flash.display.BitmapData" : baseClass, order, exported, &doc,
            parent);
        break;
    default:
        dialog = std::make_unique<CBinaryClassDetailsDlg>(
            linkage, className, baseClass.empty() ? "flash.utils.ByteArray" : baseClass, order, exported, &doc, parent);
        break;
    }
    if (dialog->DoModal() != platform::IDOK)
        return false;
    // The entry itself is skipped, so confirming its present name is no clash. The check comes
    // before SetClassInfo, so a refused name leaves the item as it was.
    for (int i = 0; i < LibraryFileCount(doc, kind); ++i)
        if (const CLibItem* other = LibraryFileAt(doc, kind, i);
            other && other != &entry && LibraryFileItem(*other).Valid() &&
            LibraryFileItem(*other).ExportName(doc) == dialog->m_strClassName) {
            platform::AfxMessageBox(platform::LoadString(IDS_CLASS_USED), platform::MB_OK);
            return false;
        }
    item.SetClassInfo(dialog->m_strClassName, dialog->m_strBaseClass, dialog->m_bExport);
    doc.SetModifiedFlag(1);
    return true;
}

CLibFont* AddLibraryFont(CZevDoc& doc, CZevApp& app, ui::CWnd* parent)
{
    // The face and size of the last text made.
    const AppSettings& last = app.Settings();
    // The request carries the starting values into the dialog and the user's choices out of it;
    // everything built below reads the request, not the settings.
    tools::TextFontRequest request;
    request.templateId = IDD_ADD_FONT;
    request.text = platform::LoadString(IDS_SAMPLE_ITEM);
    request.face = last.PrevFontName;
    request.displayName = last.PrevFontName;
    request.weight = 400;
    request.italic = 0;
    request.size = last.nPrevFontSize;
    // Keeps the low byte, the width of a LOGFONT character set: 460 becomes 204, and -1 becomes
    // 255.
    request.charSet = last.nPrevFontCharSet & 0xFF;
    if (!editing::RunTextFontDialog(request, parent))
        return nullptr;
    auto font = std::make_unique<CShapeFont>(request.face, request.weight, request.italic, request.charSet, 1);
    font->SetDefineFont2(1);
    std::string characters;
    // Has to wait for the dialog, because the characters depend on the set chosen there.
    app.BuildEmbedCharacters(kCharacterSetAll, request.charSet, "", characters);
    platform::LOGFONT description;
    description.lfHeight = 0;
    description.lfWeight = request.weight;
    description.lfItalic = static_cast<std::uint8_t>(request.italic ? 1 : 0);
    description.lfCharSet = static_cast<std::uint8_t>(request.charSet);
    description.lfQuality = 2;
    // A LOGFONT face name has room for 31 characters and a terminator, so a 40-character name
    // loses its last 9 here; the font record above keeps the full name.
    description.lfFaceName = request.face.substr(0, 31);
    BuildGlyphs(description, *font, characters, 1);
    auto* entry = new CLibFont(font.release());
    if (!doc.AddLibFont(entry)) {
        delete entry;
        return nullptr;
    }
    return entry;
}

// Both dialogs leave their answer in the same name variable, so the clash check below serves class
// names and linkage names alike. An entry whose item is not a CShapeFont gives false before any
// dialog opens.
bool EditLibraryFontName(CZevDoc& doc, CLibFont& entry, ui::CWnd* parent)
{
    auto* font = dynamic_cast<CShapeFont*>(entry.GetItem());
    if (!font)
        return false;
    const bool as3 = doc.IsAS3();
    std::string name;
    std::string baseClass;
    int option = 0, exported = 1;
    if (as3) {
        std::string linkage, className;
        font->GetLinkageSettings(linkage, className, baseClass, option, exported);
        CFontClassDetailsDlg dialog(linkage, className, baseClass.empty() ? "flash.text.Font" : baseClass, option,
                                    exported, &doc, parent);
        if (dialog.DoModal() != platform::IDOK)
            return false;
        name = dialog.m_strClassName;
        baseClass = dialog.m_strBaseClass;
        exported = dialog.m_bExport;
    } else {
        CLinkNameDlg dialog(font->GetLinkageOrClassName(false), parent);
        if (dialog.DoModal() != platform::IDOK)
            return false;
        name = dialog.m_strLinkName;
    }
    for (int i = 0; i < doc.GetLibFontCount(); ++i) {
        const CLibFont* other = doc.GetLibFont(i);
        // The face is null for a missing entry, for the entry being edited and for an item of
        // another class, and all of these are passed over.
        const auto* face = other && other != &entry ? dynamic_cast<const CShapeFont*>(other->GetItem()) : nullptr;
        if (face && face->GetLinkageOrClassName(as3) == name) {
            platform::AfxMessageBox(platform::LoadString(as3 ? IDS_CLASS_USED : IDS_LINKAGE_USED), platform::MB_OK);
            return false;
        }
    }
    // The option goes back as it was read, since the dialog's answer supplies only the name, base
    // class and export flag.
    if (as3)
        font->SetClassSettings(name, baseClass, option, exported);
    else
        font->SetLinkageOrClassName(false, name);
    doc.SetModifiedFlag(1);
    return true;
}

bool RemoveLibraryFont(CZevDoc& doc, CLibFont* entry)
{
    // The null test comes first, so the document is never asked to remove a null entry.
    if (!entry || !doc.RemoveLibFont(entry))
        return false;
    // The entry holds the font's record alone: both go.
    delete entry;
    return true;
}

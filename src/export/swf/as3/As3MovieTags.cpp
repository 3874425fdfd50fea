#include "export/swf/as3/As3MovieTags.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "common/Notices.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "export/swf/BinaryDataTags.h"
#include "export/swf/SwfMovieWriter.h"
#include "export/swf/as3/As3DocumentClasses.h"
#include "format/swf/ExportSwf.h"
#include "model/binary/SwfBinary.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/sound/SwfSound.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Ascii.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "platform/fonts/Fonts.h"
#include "platform/fonts/GlyphOutline.h"

namespace {

constexpr int kTagDoAbc = 82;
constexpr int kTagSymbolClass = 76;

// Every button of the movie tree, defined at the top of the file ahead of
// the clips and the bodies that place it.
SwfStatus WriteAs3Buttons(CExportSwf& writer, CSwfMovieWriter& body, CZevDoc& doc, CZevMovie& root, int& nextId,
                          int textFormat)
{
    std::vector<CZevMovie*> roots{&root};
    for (int i = 0; &root == doc.GetMovie() && i < doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && clip->GetMovie())
            roots.push_back(clip->GetMovie());
    doc.m_ExportMode = 7;
    body.m_As3ButtonIds.clear();
    body.m_ClassedButtons.clear();
    std::set<const CZevMovie*> done;
    std::vector<std::pair<CZevMovie*, CShapeParent*>> buttons;
    for (CZevMovie* root : roots)
        movie_tree::ForEachMovie(*root, [&](CZevMovie& movie) {
            for (int i = 0; i < movie.GetShapeParentCount(); ++i)
                if (CShapeParent* s = movie.GetShapeParent(i); s && s->IsButton() && s->GetMovie() != &movie)
                    buttons.emplace_back(&movie, s);
        });
    for (auto [movie, button] : buttons) {
        // A clip several buttons show has its contents written once.
        const bool states = button->GetMovie() && done.insert(button->GetMovie()).second;
        if (SwfStatus written = body.WriteAs3Button(*movie, *button, nextId, states, textFormat); !written)
            return written;
        if (SwfStatus bytes = WriterStatus(writer); !bytes)
            return bytes;
    }
    return {};
}

// A TrueType file a class embeds, as a font of the face it names: the file
// is made known to the font lookups while its outlines are taken when no
// installed face has that name. Null, told, when the file holds no face.
std::unique_ptr<CShapeFont> EmbeddedTrueTypeFont(const As3EmbeddedFile& file)
{
    const std::string face = file.fontName.empty() ? std::string("Embedded") : file.fontName;
    const bool installed = platform::AsciiEqualNoCase(platform::MatchFamily(face), face);
    if (!installed && !platform::AddFontFileForLookups(platform::MapPath(file.path).string())) {
        common::Tell("Unable to add font specified in Embed statement.");
        return nullptr;
    }
    auto font = std::make_unique<CShapeFont>(face, 400, 0, GetKeyboardCharSet(), 0);
    font->SetDefineFont2(1);
    // The characters the program embeds for the character set; without its
    // tables, the printable ASCII ones.
    CTextField all;
    all.SetEmbedFlags(1);
    all.SetCs(font->GetCharSet());
    std::string text;
    all.GetEmbedCharacters(text);
    if (text.size() <= 1) {
        text.clear();
        for (char c = ' '; c <= '~'; ++c)
            text += c;
    }
    platform::LOGFONT description = DescribeForOutlines(*font);
    BuildGlyphs(description, *font, text, 1);
    if (!installed)
        platform::RemoveAddedFontFiles();
    return font;
}

}  // namespace

SwfStatus WriteTestedClip(CSwfMovieWriter& body, CZevDoc& doc, CZevMovie& clip, int& nextId)
{
    // A button's states play as that button.
    CShapeParent* owner = As3TimelineOwner(doc, clip);
    return owner && owner->IsButton() ? body.ExportAsButton(clip, nextId, 0, 0, 0)
                                      : body.WrapAsSprite(clip, owner, nextId, 0, 0, 0);
}

// A button's class is bound where the button is defined: a clip's buttons
// are defined with the clip, ahead of the document's binding.
static void HandButtonClassesTo(CSwfMovieWriter& body, const As3DocumentProgram& program)
{
    body.m_ButtonClasses.clear();
    body.m_DefinedButtonClasses.clear();
    for (const As3SymbolClass& symbol : program.symbols) {
        if (symbol.buttonObject)
            body.m_DefinedButtonClasses[symbol.buttonObject] = symbol.qualifiedName;
        else if (symbol.button)
            body.m_ButtonClasses[symbol.movie] = symbol.qualifiedName;
    }
}

SwfStatus WriteAs3DocumentTags(CExportSwf& writer, CSwfMovieWriter& body, CZevDoc& doc,
                               const As3DocumentProgram& program, int& nextId, int leadInFrames, int textFormat)
{
    // Lazily initialised: the classes are defined when the SymbolClass tag
    // binds them, after the characters they stand for. A block without a
    // class has no script for the player to start, which it refuses.
    if (!program.symbols.empty() || !program.embedded.empty() || !program.carriedSwfs.empty() ||
        !program.stopClasses.empty() || !program.components.empty()) {
        writer.BeginTag(kTagDoAbc);
        writer.WriteUI32(1);
        writer.WriteString("", 1);
        for (uint8_t byte : program.abc)
            writer.WriteUI8(byte);
        writer.EndTag(1);
        if (SwfStatus bytes = WriterStatus(writer); !bytes)
            return bytes;
    }
    // A preloader's frames come before every other character: the main
    // timeline's class is bound in the first frame, the rest once defined.
    CZevMovie* main = doc.GetMovie();
    // A test movie's clip is a character of its own, bound like any clip.
    CZevMovie* root = program.root ? program.root : main;
    const bool testMovie = root != main;
    auto bind = [&](const std::vector<std::pair<int, std::string>>& entries) {
        writer.BeginTag(kTagSymbolClass);
        writer.WriteUI16(static_cast<int>(entries.size()));
        for (const auto& [id, name] : entries) {
            writer.WriteUI16(id);
            writer.WriteString(name, 1);
        }
        // Written with the long length form, as every SymbolClass tag is.
        writer.EndTag(1);
    };
    if (leadInFrames > 0 && !testMovie) {
        for (const As3SymbolClass& symbol : program.symbols)
            if (symbol.movie == main)
                bind({{0, symbol.qualifiedName}});
        for (int i = 0; i < leadInFrames; ++i)
            writer.WriteShowFrame();
        if (SwfStatus bytes = WriterStatus(writer); !bytes)
            return bytes;
    }

    // Library media are defined once per export, whatever an earlier
    // export left on them.
    for (const As3SymbolClass& symbol : program.symbols) {
        if (symbol.bitmap)
            symbol.bitmap->m_ExportId = -1;
        if (symbol.sound)
            symbol.sound->m_nExportId = -1;
        if (symbol.font)
            symbol.font->SetExportId(-1);
    }
    // The clip placed for a carried SWF movie is defined here, before the
    // class binding names it; the timelines place this one.
    body.m_PlaceholderIds.clear();
    body.m_ScrollBarPlaceholderIds.clear();
    body.m_ThreeDStopClasses = program.stopClasses;
    HandButtonClassesTo(body, program);
    for (const As3CarriedSwf& swf : program.carriedSwfs) {
        writer.WriteEmptySprite(++nextId);
        body.m_PlaceholderIds[swf.PlacedObject()] = nextId;
    }
    std::vector<int> instanceIds;
    for (const As3ComponentInstance& component : program.components) {
        writer.WriteEmptySprite(++nextId);
        (component.scrollBar ? body.m_ScrollBarPlaceholderIds : body.m_PlaceholderIds)[component.object] = nextId;
        instanceIds.push_back(nextId);
    }
    if (SwfStatus buttons = WriteAs3Buttons(writer, body, doc, *root, nextId, textFormat); !buttons)
        return buttons;
    if (SwfStatus sprites = body.ExportAllSprites(*root, nextId, 0, 0, textFormat); !sprites)
        return sprites;
    if (SwfStatus bytes = WriterStatus(writer); !bytes)
        return bytes;
    if (testMovie) {
        if (SwfStatus clip = WriteTestedClip(body, doc, *root, nextId); !clip)
            return clip;
        if (SwfStatus bytes = WriterStatus(writer); !bytes)
            return bytes;
    }
    // A media class needs its data whether the stage uses it or not.
    std::vector<CSwfBinary*> binaries;
    for (const As3SymbolClass& symbol : program.symbols) {
        SwfStatus media;
        if (symbol.bitmap && symbol.bitmap->m_ExportId <= 0)
            media = body.ExportBitmap(++nextId, symbol.bitmap);
        if (media && symbol.sound && symbol.sound->m_nExportId <= 0)
            media = body.ExportSound(++nextId, symbol.sound, false);
        if (media && symbol.font && symbol.font->m_SwfId < 0)
            media = body.ExportFont(++nextId, symbol.font);
        if (!media)
            return media;
        if (symbol.binary)
            binaries.push_back(symbol.binary);
    }
    WriteLibraryBinaryData(writer, doc, binaries, nextId);
    if (SwfStatus bytes = WriterStatus(writer); !bytes)
        return bytes;

    // The files the classes stand for; each was found readable when the
    // classes were made. Bound after the timelines and library media.
    std::vector<std::pair<int, std::string>> fileEntries;
    // The fonts the class files embed live until the tags are written.
    std::vector<std::unique_ptr<CShapeFont>> embeddedFonts;
    for (const As3EmbeddedFile& file : program.embedded) {
        // The pictures and files after a missing picture are left out too.
        if (file.missing) {
            common::Tell("Can't find library bitmap or media player skin image " + platform::ShownPathOf(file.path));
            break;
        }
        const int id = ++nextId;
        const std::string path = platform::MapPath(file.path).string();
        int ok = 1;
        if (file.kind == As3EmbeddedFile::Bitmap) {
            CDavBitmap bitmap(path);
            if (!bitmap.LoadImage(doc, 1, 0, 1) || bitmap.m_LoadFailed) {
                const std::string text = "The image " + file.path + " embedded by " + file.qualifiedName +
                                         " cannot be read.";
                common::Tell(text);
                return SwfStatus::Failure(text, true);
            }
            bitmap.m_ExportId = -1;
            ok = body.ExportBitmap(id, &bitmap);
        } else if (file.kind == As3EmbeddedFile::Font) {
            std::unique_ptr<CShapeFont> font = EmbeddedTrueTypeFont(file);
            if (!font)
                return SwfStatus::Failure("Unable to add font specified in Embed statement.", true);
            ok = body.ExportFont(id, font.get()) && font->m_SwfId == id;
            embeddedFonts.push_back(std::move(font));
        } else if (file.kind == As3EmbeddedFile::Sound) {
            CMP3Sound sound(path);
            sound.m_nExportId = -1;
            ok = body.ExportSound(id, &sound, false) && CSwfMovieWriter::DefinedSoundId(&sound) == id;
        } else {
            ok = writer.WriteDefineBinaryData(id, path);
        }
        if (SwfStatus bytes = WriterStatus(writer); !bytes)
            return bytes;
        if (!ok) {
            const std::string text =
                "The file " + file.path + " embedded by " + file.qualifiedName + " could not be written.";
            common::Tell(text);
            return SwfStatus::Failure(text, true);
        }
        fileEntries.emplace_back(id & 0xFFFF, file.qualifiedName);
    }
    for (const As3CarriedSwf& swf : program.carriedSwfs)
        fileEntries.emplace_back(body.m_PlaceholderIds[swf.PlacedObject()] & 0xFFFF, swf.instanceClass);
    for (size_t i = 0; i < program.components.size(); ++i)
        fileEntries.emplace_back(instanceIds[i] & 0xFFFF, program.components[i].instanceClass);

    std::vector<std::pair<int, std::string>> entries;
    for (const As3SymbolClass& symbol : program.symbols) {
        int id = -1;
        if (symbol.buttonObject || symbol.button)
            continue;
        if (symbol.movie == main && !testMovie)
            id = leadInFrames > 0 ? -1 : 0;
        else if (symbol.movie && symbol.movie->GetSwfCharacterId() > 0)
            id = symbol.movie->GetSwfCharacterId();
        else if (symbol.bitmap && symbol.bitmap->m_ExportId > 0)
            id = symbol.bitmap->m_ExportId;
        else if (symbol.sound && CSwfMovieWriter::DefinedSoundId(symbol.sound) > 0)
            id = CSwfMovieWriter::DefinedSoundId(symbol.sound);
        else if (symbol.binary && symbol.binary->m_ExportId > 0)
            id = symbol.binary->m_ExportId;
        else if (symbol.font && symbol.font->m_SwfId > 0)
            id = symbol.font->m_SwfId;
        // A timeline the export never wrote has no character to bind.
        if (id >= 0)
            entries.emplace_back(id & 0xFFFF, symbol.qualifiedName);
    }
    entries.insert(entries.end(), fileEntries.begin(), fileEntries.end());
    if (entries.empty())
        return {};
    bind(entries);
    return WriterStatus(writer);
}

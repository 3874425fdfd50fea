// The slide show in an ActionScript 2 movie: which pictures and sounds the
// movie embeds and under which names, and the set-up script of a placed
// instance that hands its clip the slides and their captions.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "model/DocumentHost.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ComponentScriptText.h"
#include "model/shape/component/ShapeComponent.h"

// Named: the build may join this file with others.
namespace slide_show_scripts {

using component_script::ColorOf;
using component_script::Number;
using component_script::OverlayText;
using component_script::OverlayValue;
using component_script::PlayListText;
using component_script::Quoted;
using component_script::XmlSafe;


// Turns the out-parameter form of GetColorScriptValue into a return value, so that a slide's
// background colour can stand inside a longer string expression.
std::string ScriptColor(uint32_t colour)
{
    std::string out;
    CShapeComponent::GetColorScriptValue(colour, out);
    return out;
}



// Cuts after the last backslash; a path without one comes back whole, and one that ends in a
// backslash gives an empty name.
std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}


// The transition id goes into the script as a number; anything else a file
// may hold there would not compile.
std::string TransitionLiteral(const std::string& id)
{
    // A prefix with nothing after it is not taken as hex, so "0x" fails the decimal test at its
    // 'x' and becomes "0". "0x1F" is checked from its third character and returned with its
    // prefix; "12a" and an empty id give "0".
    const bool hex = id.size() > 2 && id[0] == '0' && (id[1] == 'x' || id[1] == 'X');
    const size_t digits = id.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789", hex ? 2 : 0);
    return !id.empty() && digits == std::string::npos ? id : "0";
}




// A path of the play list: relative to the document where it can be, with
// forward slashes and its quotes escaped.
std::string PlayListPath(const CDocumentHost& document, const std::string& stored)
{
    // The stored path is resolved first and made relative afterwards. The drive test has to come
    // before PlayListText, because FileNameOf looks for backslashes: "D:\pics\a.jpg" becomes
    // "a.jpg".
    std::string path = document.MakeRelativePath(document.ResolvePath(stored));
    // A path that still names a drive keeps only its file name.
    if (path.find(':') != std::string::npos && path.rfind("http:", 0) != 0 && path.rfind("https:", 0) != 0)
        path = FileNameOf(path);
    return PlayListText(path);
}

}  // namespace slide_show_scripts

namespace sss = slide_show_scripts;

// An index outside the list, negative ones included, gives null. The page stays owned by m_Slides,
// so the pointer is good only while the slide remains in the list.
CSlidePage* CShapeSlideShow::GetSlideAt(int index) const
{
    return index >= 0 && index < GetSlideCount() ? m_Slides[static_cast<size_t>(index)].get() : nullptr;
}

// Picks one slide for each distinct embedded picture file, namely the last that uses it. With
// files A, B, A the result is the second and third slides, in that order. Names are compared as
// exact text, so two spellings of one path count as two pictures. The pointers are borrowed from
// m_Slides.
std::vector<CSlidePage*> CShapeSlideShow::EmbeddedImageSlides() const
{
    std::vector<CSlidePage*> chosen;
    for (size_t i = 0; i < m_Slides.size(); ++i) {
        const CSlidePage& slide = *m_Slides[i];
        if (slide.GetImageEmbedLoad() == 1)
            continue;
        bool later = false;
        // Slides that load their picture at run time don't count as a later use. If they did, an
        // embedded picture followed by a linked copy would be chosen nowhere and never exported.
        for (size_t j = i + 1; j < m_Slides.size() && !later; ++j)
            later = m_Slides[j]->GetImageEmbedLoad() != 1 && m_Slides[j]->GetImageFile() == slide.GetImageFile();
        if (!later)
            chosen.push_back(m_Slides[i].get());
    }
    return chosen;
}

// Same last-use rule as for pictures, with one more condition: a slide without a sound file is
// passed over, so silent slides don't yield an entry with an empty name.
std::vector<CSlidePage*> CShapeSlideShow::EmbeddedSoundSlides() const
{
    const auto embeds = [](const CSlidePage& s) { return s.GetSoundEmbedLoad() != 1 && !s.GetSoundFile().empty(); };
    std::vector<CSlidePage*> chosen;
    for (size_t i = 0; i < m_Slides.size(); ++i) {
        const CSlidePage& slide = *m_Slides[i];
        if (!embeds(slide))
            continue;
        bool later = false;
        for (size_t j = i + 1; j < m_Slides.size() && !later; ++j)
            later = embeds(*m_Slides[j]) && m_Slides[j]->GetSoundFile() == slide.GetSoundFile();
        if (!later)
            chosen.push_back(m_Slides[i].get());
    }
    return chosen;
}

// Must run before WriteSlideAssetEntries and BuildAS2ClipEventScript, which read the names and ids
// left on the slides here. Both counters belong to the caller and carry on across calls, which
// keeps the symbol names of several slide shows in one movie apart.
void CShapeSlideShow::ExportSlideImages(CSlideMediaSink& sink, int& idCounter, int& nameCounter)
{
    // All slides are reset, not just the chosen ones. A name left from an earlier export would
    // otherwise be found by the script builder on a slide that is no longer exported.
    for (const auto& slide : m_Slides) {
        slide->m_ImageSymbolName.clear();
        slide->m_ImageCharacterId = 0;
    }
    for (CSlidePage* slide : EmbeddedImageSlides()) {
        slide->m_ImageSymbolName = "VC8_SLIDEIMAGE_" + std::to_string(nameCounter);
        slide->ExportImageToSwf(sink, idCounter);
        // The number is used up even when the picture could not be written; the id, not the name,
        // tells whether a definition exists.
        ++nameCounter;
    }
}

// Works as the picture export does, with its own name prefix and fields; the reset again covers
// slides that have lost their sound or no longer embed it.
void CShapeSlideShow::ExportSlideSounds(CSlideMediaSink& sink, int& idCounter, int& nameCounter)
{
    for (const auto& slide : m_Slides) {
        slide->m_SoundSymbolName.clear();
        slide->m_SoundCharacterId = 0;
    }
    for (CSlidePage* slide : EmbeddedSoundSlides()) {
        slide->m_SoundSymbolName = "VC8_SLIDESOUND_" + std::to_string(nameCounter);
        slide->ExportSoundToSwf(sink, idCounter);
        ++nameCounter;
    }
}

// Appends pairs of character id and symbol name, pictures before sounds. The choice of slides is
// worked out anew, so the list and its embed settings must not change between the export and this
// call.
void CShapeSlideShow::WriteSlideAssetEntries(std::vector<std::pair<int, std::string>>& entries) const
{
    // A file that could not be written has no definition to name.
    for (const CSlidePage* slide : EmbeddedImageSlides())
        if (slide->m_ImageCharacterId > 0)
            entries.emplace_back(slide->m_ImageCharacterId, slide->m_ImageSymbolName);
    for (const CSlidePage* slide : EmbeddedSoundSlides())
        if (slide->m_SoundCharacterId > 0)
            entries.emplace_back(slide->m_SoundCharacterId, slide->m_SoundSymbolName);
}

// Equals the number of names that ExportSlideImages takes from its counter, since both go through
// the same choice.
int CShapeSlideShow::CountDistinctEmbeddedImages() const
{
    return static_cast<int>(EmbeddedImageSlides().size());
}

int CShapeSlideShow::CountDistinctEmbeddedSounds() const
{
    return static_cast<int>(EmbeddedSoundSlides().size());
}

// Raises the flag and never lowers it, so one variable can be passed through several shapes; if it
// is already set, the slides are not looked at.
void CShapeSlideShow::NeedsTransitionBitmap(int& flag) const
{
    if (flag)
        return;
    constexpr unsigned long kPatternBits = 0xF80FFC00UL;
    for (const auto& slide : m_Slides) {
        // The id is read as hex with or without its prefix, and text that is no number gives 0.
        // Neither no masked bit nor all of them asks for the bitmap: "0x400" keeps one bit and
        // sets the flag, "0x3FF" keeps none and does not.
        const unsigned long masked = std::strtoul(slide->GetTransitionId().c_str(), nullptr, 16) & kPatternBits;
        if (masked != 0 && masked != kPatternBits) {
            flag = 1;
            return;
        }
    }
}

// Steps 2 to 1, and anything else to 0, so the value stops at the bottom and an odd one is brought
// back into range.
void CShapeSlideShow::DecreaseSlideShowSs()
{
    const int mode = KindNumber("$ss$");
    SetKindValue("$ss$", mode == 2 ? "1" : "0");
}

// Steps 0 to 1 and 1 to 2. At 2 or any other value nothing is stored.
void CShapeSlideShow::IncreaseSlideShowSs()
{
    const int mode = KindNumber("$ss$");
    if (mode == 0 || mode == 1)
        SetKindValue("$ss$", std::to_string(mode + 1));
}

// Replaces the contents of out. The construct handler sets the plain settings; the load handler
// fills two arrays, slides and cc, and passes them to setSlides. Embedded media are named by the
// symbol names on the slides, so both export methods have to run first.
void CShapeSlideShow::BuildAS2ClipEventScript(std::string& out, int width, int height) const
{
    const auto color = [this](const char* tag) { return sss::ColorOf(ComponentValue(tag)); };
    char shadow[32];
    // The value is kept in hundredths: 75 is written as 0.75, padded to five characters.
    std::snprintf(shadow, sizeof shadow, "%#5.2f", ComponentNumber("$ds$") * 0.01);
    const int navigation = KindNumber("$na$");
    out = "onClipEvent(construct){\r\n";
    out += "width = " + std::to_string(width) + ";\r\nheight = " + std::to_string(height) + ";\r\n";
    out += "c = [" + color("$stk$") + "," + color("$sbk$") + "," + color("$fak$") + "," + color("$ark$") + "," +
           color("$bgk$") + "];\r\n";
    out += "s = [" + std::to_string(GetBevelThickness()) + "," + std::to_string(GetBevelAngle()) + "," + shadow +
           "];\r\n";
    out += "navigation = " + std::to_string(navigation) + ";\r\n";
    out += "border = " + std::to_string(GetBorder()) + ";\r\n";
    out += "soundmode = " + std::to_string(KindNumber("$ss$")) + ";\r\n}\r\n";
    // Without slides the construct handler is the whole script, and it has already been closed.
    if (m_Slides.empty())
        return;
    out += "onClipEvent(load){\r\nslides = new Array();\r\ncc = new Array();\r\n";
    // Navigation takes 19 off the height, so 300 leaves 281. Only captions placed from the bottom
    // use this figure.
    const int usableHeight = navigation ? height - 19 : height;
    // Runs on over all slides because cc is one array for the whole show. If the first slide has
    // two captions and the next has one, their index lists are [0,1] and [2].
    int overlayIndex = 0;
    for (const auto& slide : m_Slides) {
        std::string image;
        if (slide->GetImageEmbedLoad() == 1) {
            image = sss::FileNameOf(slide->GetImageFile());
        } else {
            image = slide->m_ImageSymbolName;
            // Only the last slide with a given file carries the symbol name, so earlier ones
            // borrow it here. With files A, B, A the first slide takes its name from the third.
            for (size_t j = 0; j < m_Slides.size() && image.empty(); ++j)
                if (m_Slides[j]->GetImageFile() == slide->GetImageFile())
                    image = m_Slides[j]->m_ImageSymbolName;
        }
        static const char* const kTones[] = {"0", "2", "4", "8"};
        // The stored tone is an index into the table: 3 writes 8, and a value outside 0 to 3
        // writes undefined so that the later columns keep their places.
        const int tone = sss::Number(slide->Field("$to$"));
        std::string sound = "null";
        if (!slide->GetSoundFile().empty())
            sound = "'" + sss::Quoted(slide->GetSoundEmbedLoad() == 1 ? sss::FileNameOf(slide->GetSoundFile())
                                                                 : slide->m_SoundSymbolName) + "'";
        // The row is read by position, so the order of the columns matters. The stored transition
        // time is one less than the written one: 0 gives 1. The bracket stays open because caption
        // columns may follow.
        std::string line = "slides.push([" + sss::TransitionLiteral(slide->GetTransitionId()) + "," +
                           std::to_string(sss::Number(slide->Field("$tt$")) + 1) + ",'" + sss::Quoted(image) + "'," +
                           std::to_string(slide->GetSlideDuration()) + "," + std::to_string(slide->GetCropScale()) +
                           "," + sss::ScriptColor(slide->GetBackgroundColor()) + "," +
                           // The two tones of the ActionScript 3 player have no value here.
                           (tone >= 0 && tone < 4 ? kTones[tone] : "undefined") + "," + sound;
        std::string captions;
        if (!slide->m_Overlays.empty()) {
            std::string indexes;
            for (const auto& overlay : slide->m_Overlays) {
                indexes += (indexes.empty() ? "" : ",") + std::to_string(overlayIndex++);
                const int left = sss::Number(sss::OverlayValue(*overlay, "$l$"));
                const int top = sss::Number(sss::OverlayValue(*overlay, "$t$"));
                const int boxHeight = sss::Number(sss::OverlayValue(*overlay, "$h$"));
                // With $ra$ set, $t$ is the distance from the bottom edge. For a usable height of
                // 281, a distance of 10 and a box of 40, y is 231.
                const int y = sss::Number(sss::OverlayValue(*overlay, "$ra$")) ? usableHeight - top - boxHeight : top;
                // The left inset is taken off on both sides, and 4 more: a width of 400 with an
                // inset of 10 gives 376.
                captions += "cc.push({x:" + std::to_string(left) + ", y:" + std::to_string(y) +
                            ", w:" + std::to_string(width - 4 - 2 * left) + ", h:" + std::to_string(boxHeight);
                if (const std::string text = sss::OverlayText(*overlay); !text.empty())
                    captions += ", text:'" + sss::Quoted(text) + "'";
                captions += ", cradius:" + std::to_string(sss::Number(sss::OverlayValue(*overlay, "$r$"))) +
                            ", line:" + sss::ColorOf(sss::OverlayValue(*overlay, "$bo$")) +
                            ", fill:" + sss::ColorOf(sss::OverlayValue(*overlay, "$bg$"));
                if (const std::string link = sss::OverlayValue(*overlay, "$ur$"); !link.empty())
                    captions += ", link:'" + sss::Quoted(link) + "'";
                captions += "});";
            }
            // Two more columns, for slides with captions only: the indexes into cc and the caption
            // transition, written one lower than stored, so 0 becomes -1.
            line += ",[" + indexes + "]," + std::to_string(slide->GetOverlayTransition() - 1);
        }
        out += line + "]);\r\n";
        if (!captions.empty())
            out += captions + "\r\n";
    }
    const bool loop = KindNumber("$l$") != 0;
    // The text format is written only if some slide had a caption. In that case setSlides needs
    // its second argument even without looping, hence the -1, to keep cc and tf in third and
    // fourth place.
    if (overlayIndex > 0) {
        const int bold = GetFontWeight() == 700 ? 1 : 0;
        std::string font;
        GetScriptFontName(font);
        out += "tf = new TextFormat(\"" + sss::Quoted(font) + "\"," + std::to_string(GetFontSize()) + "," +
               color("$tck$") + "," + std::to_string(bold) + "," + std::to_string(KindNumber("$it$")) + ");\r\n";
        const int align = KindNumber("$ta$");
        out += align == 0 ? "tf.align = 'left';\r\n" : align == 2 ? "tf.align = 'right';\r\n" : "tf.align = 'center';\r\n";
        out += loop ? "setSlides(slides, 0, cc, tf);\r\n" : "setSlides(slides, -1, cc, tf);\r\n";
    } else {
        out += loop ? "setSlides(slides, 0);\r\n" : "setSlides(slides);\r\n";
    }
    out += "}\r\n";
}

// Gives each embedded slide a class of its own, even when two share a file, unlike the symbol
// export. An entry in paths belongs to the entry at the same position in names. Call it before
// GetAS3InitScript, which refers to these class names.
void CShapeSlideShow::CollectSlideImageClasses(std::vector<std::string>& paths, std::vector<std::string>& names,
                                               int& counter)
{
    for (const auto& slide : m_Slides) {
        if (slide->GetImageEmbedLoad() == 1)
            continue;
        slide->m_ImageClassName = "Image_" + std::to_string(counter++);
        paths.push_back(slide->GetImageFile());
        names.push_back(slide->m_ImageClassName);
    }
}

// Appends to out, whereas the ActionScript 2 builder replaces it. The play list is written as an
// XML literal inside the script, so values pass through script quoting and XML escaping.
void CShapeSlideShow::GetAS3InitScript(std::string& out, int width, int height, const std::string& skin) const
{
    const auto kindColor = [this](const char* tag) { return sss::ColorOf(KindValue(tag)); };
    char shadow[32];
    std::snprintf(shadow, sizeof shadow, "%#5.2f", ComponentNumber("$ds$") * 0.01);
    out += "setSize(" + std::to_string(width) + "," + std::to_string(height) + "); \r\n";
    out += "var s:Array = [" + std::to_string(GetBevelThickness()) + "," + std::to_string(GetBevelAngle()) + "," +
           shadow + "];\r\n";
    out += "var c:Array = [" + kindColor("$bc$") + "," + kindColor("$c1$") + "," + kindColor("$c2$") + "," +
           kindColor("$c3$") + "," + kindColor("$cb$") + "," + kindColor("$dc$") + "];\r\n";
    if (!skin.empty())
        out += skin + " \r\n";
    if (!m_Slides.empty()) {
        std::string font;
        GetScriptFontName(font);
        out += "defaultTextFormat = new TextFormat('" + sss::Quoted(font) + "'," + std::to_string(GetFontSize()) + "," +
               sss::ColorOf(ComponentValue("$tck$")) + "," + std::to_string(GetFontWeight() == 700 ? 1 : 0) + "," +
               std::to_string(KindNumber("$it$")) + ");\r\n";
    }
    // Below 2, items are marked as still and carry their own display time; from 2 upwards both
    // attributes are left out.
    const int soundMode = KindNumber("$ss$");
    out += std::string("var plist:XML = <playlist start='0' repeat='") + (KindNumber("$l$") ? "true" : "false") +
           "' shuffle='" + (KindNumber("$uf$") ? "true" : "false") + "'>\r\n";
    const CDocumentHost& document = GetDocumentHost();
    for (const auto& slide : m_Slides) {
        const std::string path = sss::PlayListPath(document, slide->GetImageFile());
        // The last three characters decide, in lower case: "Photo.JPG" passes, while a name ending
        // in "jpeg" yields "peg" and the whole item is skipped, its sound and captions included.
        std::string kind = path.size() >= 3 ? path.substr(path.size() - 3) : path;
        for (char& ch : kind)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (kind != "jpg" && kind != "gif" && kind != "png")
            continue;
        const std::string label = slide->Field("$lab$");
        // The last attribute is left without its closing quote. The link part, or else the end of
        // the tag, begins with that quote, so these pieces must stay in this order.
        out += "  <item label='" + (label.empty() ? std::string(" ") : sss::XmlSafe(sss::Quoted(label)));
        if (const std::string link = slide->Field("$hyp$"); !link.empty())
            out += "' link='" + sss::XmlSafe(sss::PlayListText(link)) + "' linktarget='" +
                   sss::XmlSafe(sss::PlayListText(slide->Field("$tar$")));
        out += soundMode > 1 ? "'>\r\n" : "' timing='still'>\r\n";
        // The embed setting is checked again because a slide switched to run-time loading may
        // still hold a class name from an earlier collection. Without a class the picture is named
        // by its path.
        if (!slide->m_ImageClassName.empty() && slide->GetImageEmbedLoad() != 1)
            out += "    <still asset='zq.slideimages." + slide->m_ImageClassName + "'";
        else
            out += "    <still src='" + sss::XmlSafe(path) + "'";
        out += " bgcolor='" + sss::ScriptColor(slide->GetBackgroundColor()) + "'";
        if (slide->GetCropScale() <= 2)
            out += " scalemode='" + std::to_string(slide->GetCropScale()) + "'";
        const int transitionTime = sss::Number(slide->Field("$tt$"));
        if (!slide->GetTransitionId().empty() && transitionTime >= 0)
            out += " tid='" + sss::PlayListText(slide->GetTransitionId()) + "' ttime='" +
                   std::to_string(transitionTime + 1) + "'";
        if (soundMode < 2)
            out += " itime='" + std::to_string(slide->GetSlideDuration()) + "'";
        static const char* const kEffects[] = {"2", "4", "8", "16", "32"};
        // Tones 1 to 5 pick from the table and 0 writes no attribute, so tone 3 gives 8, as it
        // does in the ActionScript 2 script.
        if (const int tone = sss::Number(slide->Field("$to$")); tone >= 1 && tone <= 5)
            out += std::string(" effects='") + kEffects[tone - 1] + "'";
        out += "/>\r\n";
        if (const std::string sound = slide->GetSoundFile(); !sound.empty()) {
            std::string escaped;
            for (const char ch : sound) {
                if (ch == '\\' || ch == '\'')
                    escaped += '\\';
                escaped += ch;
            }
            out += "    <audio src='" + sss::XmlSafe(escaped) + "' />\r\n";
        }
        if (!slide->m_Overlays.empty()) {
            const int duration = sss::Number(slide->Field("$ot1$"));
            const int fade = sss::Number(slide->Field("$ot2$"));
            out += "    <overlays";
            if (const int transition = slide->GetOverlayTransition(); transition > 0)
                out += " transition='" + std::to_string(transition - 1) + "'";
            // Four points in time: start, end of the fade-in, start of the fade-out, end. The
            // stored fade is one less than its length: a duration of 50 and a fade of 9 give
            // 0,10,40,50.
            out += " timeframe='0," + std::to_string(fade + 1) + "," + std::to_string(duration - fade - 1) + "," +
                   std::to_string(duration) + "'>";
            for (const auto& overlay : slide->m_Overlays)
                out += component_script::OverlayElement(*overlay, width, height,
                                                        sss::XmlSafe(sss::OverlayValue(*overlay, "$ur$")));
            out += "    </overlays>\r\n";
        }
        out += "  </item>\r\n";
    }
    // Closes the literal and ends its statement before the list is handed over; this is written
    // even when no slide produced an item.
    out += "</playlist>;\r\nsetXMLPlaylist(plist);\r\n";
}

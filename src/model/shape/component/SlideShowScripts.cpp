// The slide show in an ActionScript 2 movie: which pictures and sounds the
// movie embeds and under which names, and the set-up script of a placed
// instance that hands its clip the slides and their captions.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"

// Named: the build may join this file with others.
namespace slide_show_scripts {

int ScriptNumber(const std::string& text)
{
    return std::atoi(text.c_str());
}

std::string ScriptColor(uint32_t colour)
{
    std::string out;
    CShapeComponent::GetColorScriptValue(colour, out);
    return out;
}

std::string ColorOf(const std::string& value)
{
    return ScriptColor(static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10)));
}

// Inside single quotes: backslashes doubled, quotes escaped, and line
// breaks written as escapes, which a string literal cannot hold as they are.
std::string Quoted(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        if (ch == '\r') {
            out += "\\r";
            continue;
        }
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        if (ch == '\\' || ch == '"' || ch == '\'')
            out += '\\';
        out += ch;
    }
    return out;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string OverlayValue(const CTextOverlayItem& overlay, const char* tag)
{
    const std::string* value = overlay.m_Record.Find(tag);
    return value ? *value : std::string();
}

// The transition id goes into the script as a number; anything else a file
// may hold there would not compile.
std::string TransitionLiteral(const std::string& id)
{
    const bool hex = id.size() > 2 && id[0] == '0' && (id[1] == 'x' || id[1] == 'X');
    const size_t digits = id.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789", hex ? 2 : 0);
    return !id.empty() && digits == std::string::npos ? id : "0";
}

// The overlay's text as typed: its record keeps a block's lines each ended
// by a line feed; the text has CR LF between them.
std::string OverlayText(const CTextOverlayItem& overlay)
{
    std::string text = overlay.GetText();
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace slide_show_scripts

namespace sss = slide_show_scripts;

CSlidePage* CShapeSlideShow::GetSlideAt(int index) const
{
    return index >= 0 && index < GetSlideCount() ? m_Slides[static_cast<size_t>(index)].get() : nullptr;
}

std::vector<CSlidePage*> CShapeSlideShow::EmbeddedImageSlides() const
{
    std::vector<CSlidePage*> chosen;
    for (size_t i = 0; i < m_Slides.size(); ++i) {
        const CSlidePage& slide = *m_Slides[i];
        if (slide.GetImageEmbedLoad() == 1)
            continue;
        bool later = false;
        for (size_t j = i + 1; j < m_Slides.size() && !later; ++j)
            later = m_Slides[j]->GetImageEmbedLoad() != 1 && m_Slides[j]->GetImageFile() == slide.GetImageFile();
        if (!later)
            chosen.push_back(m_Slides[i].get());
    }
    return chosen;
}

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

void CShapeSlideShow::ExportSlideImages(CSlideMediaSink& sink, int& idCounter, int& nameCounter)
{
    for (const auto& slide : m_Slides) {
        slide->m_ImageSymbolName.clear();
        slide->m_ImageCharacterId = 0;
    }
    for (CSlidePage* slide : EmbeddedImageSlides()) {
        slide->m_ImageSymbolName = "VC8_SLIDEIMAGE_" + std::to_string(nameCounter);
        slide->ExportImageToSwf(sink, idCounter);
        ++nameCounter;
    }
}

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

int CShapeSlideShow::CountDistinctEmbeddedImages() const
{
    return static_cast<int>(EmbeddedImageSlides().size());
}

int CShapeSlideShow::CountDistinctEmbeddedSounds() const
{
    return static_cast<int>(EmbeddedSoundSlides().size());
}

void CShapeSlideShow::NeedsTransitionBitmap(int& flag) const
{
    if (flag)
        return;
    constexpr unsigned long kPatternBits = 0xF80FFC00UL;
    for (const auto& slide : m_Slides) {
        const unsigned long masked = std::strtoul(slide->GetTransitionId().c_str(), nullptr, 16) & kPatternBits;
        if (masked != 0 && masked != kPatternBits) {
            flag = 1;
            return;
        }
    }
}

void CShapeSlideShow::BeforeLeavingAS2()
{
    const int mode = KindNumber("$ss$");
    SetKindValue("$ss$", mode == 2 ? "1" : "0");
}

void CShapeSlideShow::BeforeLeavingAS3()
{
    const int mode = KindNumber("$ss$");
    if (mode == 0 || mode == 1)
        SetKindValue("$ss$", std::to_string(mode + 1));
}

void CShapeSlideShow::BuildAS2ClipEventScript(std::string& out, int width, int height) const
{
    const auto color = [this](const char* tag) { return sss::ColorOf(ComponentValue(tag)); };
    char shadow[32];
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
    if (m_Slides.empty())
        return;
    out += "onClipEvent(load){\r\nslides = new Array();\r\ncc = new Array();\r\n";
    const int usableHeight = navigation ? height - 19 : height;
    int overlayIndex = 0;
    for (const auto& slide : m_Slides) {
        std::string image;
        if (slide->GetImageEmbedLoad() == 1) {
            image = sss::FileNameOf(slide->GetImageFile());
        } else {
            image = slide->m_ImageSymbolName;
            for (size_t j = 0; j < m_Slides.size() && image.empty(); ++j)
                if (m_Slides[j]->GetImageFile() == slide->GetImageFile())
                    image = m_Slides[j]->m_ImageSymbolName;
        }
        static const char* const kTones[] = {"0", "2", "4", "8"};
        const int tone = sss::ScriptNumber(slide->Field("$to$"));
        std::string sound = "null";
        if (!slide->GetSoundFile().empty())
            sound = "'" + sss::Quoted(slide->GetSoundEmbedLoad() == 1 ? sss::FileNameOf(slide->GetSoundFile())
                                                                 : slide->m_SoundSymbolName) + "'";
        std::string line = "slides.push([" + sss::TransitionLiteral(slide->GetTransitionId()) + "," +
                           std::to_string(sss::ScriptNumber(slide->Field("$tt$")) + 1) + ",'" + sss::Quoted(image) + "'," +
                           std::to_string(slide->GetSlideDuration()) + "," + std::to_string(slide->GetCropScale()) +
                           "," + sss::ScriptColor(slide->GetBackgroundColor()) + "," +
                           // The two tones of the ActionScript 3 player have no value here.
                           (tone >= 0 && tone < 4 ? kTones[tone] : "undefined") + "," + sound;
        std::string captions;
        if (!slide->m_Overlays.empty()) {
            std::string indexes;
            for (const auto& overlay : slide->m_Overlays) {
                indexes += (indexes.empty() ? "" : ",") + std::to_string(overlayIndex++);
                const int left = sss::ScriptNumber(sss::OverlayValue(*overlay, "$l$"));
                const int top = sss::ScriptNumber(sss::OverlayValue(*overlay, "$t$"));
                const int boxHeight = sss::ScriptNumber(sss::OverlayValue(*overlay, "$h$"));
                const int y = sss::ScriptNumber(sss::OverlayValue(*overlay, "$ra$")) ? usableHeight - top - boxHeight : top;
                captions += "cc.push({x:" + std::to_string(left) + ", y:" + std::to_string(y) +
                            ", w:" + std::to_string(width - 4 - 2 * left) + ", h:" + std::to_string(boxHeight);
                if (const std::string text = sss::OverlayText(*overlay); !text.empty())
                    captions += ", text:'" + sss::Quoted(text) + "'";
                captions += ", cradius:" + std::to_string(sss::ScriptNumber(sss::OverlayValue(*overlay, "$r$"))) +
                            ", line:" + sss::ColorOf(sss::OverlayValue(*overlay, "$bo$")) +
                            ", fill:" + sss::ColorOf(sss::OverlayValue(*overlay, "$bg$"));
                if (const std::string link = sss::OverlayValue(*overlay, "$ur$"); !link.empty())
                    captions += ", link:'" + sss::Quoted(link) + "'";
                captions += "});";
            }
            line += ",[" + indexes + "]," + std::to_string(slide->GetOverlayTransition() - 1);
        }
        out += line + "]);\r\n";
        if (!captions.empty())
            out += captions + "\r\n";
    }
    const bool loop = KindNumber("$l$") != 0;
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

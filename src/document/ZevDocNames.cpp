/*
 * Proposes default names for new objects, judged against the document's current movie. Shapes,
 * symbol glyphs, groups and bones each have their own maker in the movie, reached through
 * FromCurrentMovie. Most other kinds go through MakeUniqueKindName, which looks the kind up by its
 * text name, and the macro at the end makes one short method for each. These methods are const and
 * only propose: the name is not reserved, so asking twice with no object added in between can give
 * the same answer.
 */
#include <string>

#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeParent.h"

namespace {

// A document without a current movie (between documents) still answers
// the first name of the kind.
template <class Maker>
void FromCurrentMovie(const CZevDoc& doc, std::string& out, Maker maker, const char* firstName)
{
    // `maker` is a pointer to a const CZevMovie method that writes its proposal into `out`, so one
    // body serves the four callers below. `out` is set on both paths.
    if (const CZevMovie* movie = doc.GetCurrentMovie())
        (movie->*maker)(out);
    else
        out = firstName;
}

}  // namespace

void CZevDoc::MakeUniqueSymbolName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeShapeName, "S1");
}

void CZevDoc::MakeUniqueSymbolGlyphName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeSymbolGlyphName, "S1");
}

void CZevDoc::MakeUniqueGroupName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeGroupName, "G1");
}

void CZevDoc::MakeUniqueBonesName(std::string& out) const
{
    FromCurrentMovie(*this, out, &CZevMovie::ProposeBonesName, "B1");
}

// The number is a count plus one: two matching definitions give "T3", while none, or no current
// movie, gives "T1". A definition counts only if it is in use, is a glyph parent and has a sprite
// glyph value other than 0.
void CZevDoc::MakeUniqueTextClipName(std::string& out) const
{
    // Clips built from glyphs that act as buttons.
    int n = 0;
    if (const CZevMovie* movie = GetCurrentMovie())
        for (int i = 0; i < movie->m_ShapeParents.GetSize(); ++i)
            if (const CShapeParent* p = movie->m_ShapeParents.GetAt(i);
                p && p->GetUseCount() != 0 && p->IsGlyphParent() && p->GetSpriteGlyphValue() != 0)
                ++n;
    out = "T" + std::to_string(n + 1);
}

// "G" and "S" have makers of their own here; other prefixes go to the base class. That call must
// stay qualified, or the method would call itself without end.
std::string CZevDoc::MakeUniqueShapeName(const std::string& prefix) const
{
    std::string name;
    if (prefix == "G")
        MakeUniqueGroupName(name);
    else if (prefix == "S")
        MakeUniqueSymbolName(name);
    else
        name = CDocumentHost::MakeUniqueShapeName(prefix);
    return name;
}

// A kind name that FindKindByName does not know gives an empty string, with or without a movie, so
// callers see no other sign of a misspelt kind.
void CZevDoc::MakeUniqueKindName(std::string_view kindName, std::string& out) const
{
    // Without a current movie the kind's first name.
    const CObjectKind* kind = FindKindByName(kindName);
    if (const CZevMovie* movie = GetCurrentMovie())
        out = kind ? movie->MakeUniqueKindName(*kind) : std::string();
    else
        out = kind ? kind->NamePrefix() + "1" : std::string();
}

// The makers of each kind's names, by their own names.
#define PELLWICK_DOC_NAME(Name, kind) \
    void CZevDoc::Name(std::string& out) const { MakeUniqueKindName(kind, out); }

// The second argument is the kind's registered name and need not resemble the method's: video uses
// "FlvSprite", the content pane "ScrollPane" and the text editor "RichTextEditor". A new line here
// needs a kind that FindKindByName can find.
PELLWICK_DOC_NAME(MakeUniqueSwfName, "Swf")
PELLWICK_DOC_NAME(MakeUniqueVideoName, "FlvSprite")
PELLWICK_DOC_NAME(MakeUniqueAnimatedGifName, "GifSprite")
PELLWICK_DOC_NAME(MakeUniqueImported3DName, "Imported3D")
PELLWICK_DOC_NAME(MakeUniqueTextName, "TextField")
PELLWICK_DOC_NAME(MakeUniqueClipName, "Clip")
PELLWICK_DOC_NAME(MakeUniqueButtonName, "Button")
PELLWICK_DOC_NAME(MakeUniqueScrollBarName, "ScrollBar")
PELLWICK_DOC_NAME(MakeUniquePushButtonName, "PushButton")
PELLWICK_DOC_NAME(MakeUniqueCheckBoxName, "CheckBox")
PELLWICK_DOC_NAME(MakeUniqueSliderName, "Slider")
PELLWICK_DOC_NAME(MakeUniqueListBoxName, "ListBox")
PELLWICK_DOC_NAME(MakeUniqueComboBoxName, "ComboBox")
PELLWICK_DOC_NAME(MakeUniqueContentPaneName, "ScrollPane")
PELLWICK_DOC_NAME(MakeUniqueSlideShowName, "SlideShow")
PELLWICK_DOC_NAME(MakeUniqueMediaPlayerName, "MediaPlayer")
PELLWICK_DOC_NAME(MakeUniqueSpectrumAnalyzerName, "SpectrumAnalyzer")
PELLWICK_DOC_NAME(MakeUniqueTextEditorName, "RichTextEditor")
PELLWICK_DOC_NAME(MakeUniqueDateChooserName, "DateChooser")
PELLWICK_DOC_NAME(MakeUniqueColorPickerName, "ColorPicker")
PELLWICK_DOC_NAME(MakeUniqueKnobName, "Knob")
PELLWICK_DOC_NAME(MakeUniqueMenuName, "Menu")
PELLWICK_DOC_NAME(MakeUniqueTreeName, "Tree")
PELLWICK_DOC_NAME(MakeUniqueWindowName, "Window")
PELLWICK_DOC_NAME(MakeUniqueDivName, "Div")
PELLWICK_DOC_NAME(MakeUniqueJQueryTextName, "JQueryText")
PELLWICK_DOC_NAME(MakeUniqueJQueryButtonName, "JQueryButton")
PELLWICK_DOC_NAME(MakeUniqueJQueryToolbarName, "JQueryToolbar")
PELLWICK_DOC_NAME(MakeUniqueJQueryListViewName, "JQueryListView")
PELLWICK_DOC_NAME(MakeUniqueJQueryNavbarName, "JQueryNavbar")
PELLWICK_DOC_NAME(MakeUniqueJQueryTextInputName, "JQueryTextInput")
PELLWICK_DOC_NAME(MakeUniqueJQueryCheckBoxName, "JQueryCheckBox")
PELLWICK_DOC_NAME(MakeUniqueJQueryRadioName, "JQueryRadioBox")
PELLWICK_DOC_NAME(MakeUniqueJQueryContainerName, "JQueryContainer")

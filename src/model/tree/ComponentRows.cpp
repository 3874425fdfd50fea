// The movie overview's rows of the components: each kind adds the item that
// shows its own picture.
#include <utility>

#include "model/shape/component/ComponentByFrame.h"
#include "model/tree/MovieTree.h"

namespace {

// As a clip's row: the value is the item's flag, with no second state.
template <class Item>
void AddComponentRow(CMovieTree& tree, ShapeByFrame& record, HTREEITEM parent, CObject* owner,
                     CZevMovieHolder* holder, int value)
{
    Item* item = AddMovieShapeItem<Item>(tree, record, parent, owner, holder);
    item->m_SecondShape = nullptr;
    item->m_Flag = value;
}

}  // namespace

void CComponentByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                       int value)
{
    using Add = void (*)(CMovieTree&, ShapeByFrame&, HTREEITEM, CObject*, CZevMovieHolder*, int);
    const std::pair<bool (ShapeByFrame::*)() const, Add> kinds[] = {
        {&ShapeByFrame::IsScrollBar, &AddComponentRow<CMovieScrollBar>},
        {&ShapeByFrame::IsPushButton, &AddComponentRow<CMoviePushButton>},
        {&ShapeByFrame::IsCheckBox, &AddComponentRow<CMovieCheckBox>},
        {&ShapeByFrame::IsListBox, &AddComponentRow<CMovieListBox>},
        {&ShapeByFrame::IsComboBox, &AddComponentRow<CMovieComboBox>},
        {&ShapeByFrame::IsScrollPane, &AddComponentRow<CMovieScrollPane>},
        {&ShapeByFrame::IsSlider, &AddComponentRow<CMovieSlider>},
        {&ShapeByFrame::IsMediaPlayer, &AddComponentRow<CMovieMediaPlayer>},
        {&ShapeByFrame::IsSlideShow, &AddComponentRow<CMovieSlideShow>},
        {&ShapeByFrame::IsColorPicker, &AddComponentRow<CMovieColorPicker>},
        {&ShapeByFrame::IsDateChooser, &AddComponentRow<CMovieDateChooser>},
        {&ShapeByFrame::IsKnob, &AddComponentRow<CMovieKnob>},
        {&ShapeByFrame::IsRichTextEditor, &AddComponentRow<CMovieRichTextEditor>},
        {&ShapeByFrame::IsSpectrumAnalyzer, &AddComponentRow<CMovieSpectrumAnalyzer>},
        {&ShapeByFrame::IsMenu, &AddComponentRow<CMovieMenu>},
        {&ShapeByFrame::IsTree, &AddComponentRow<CMovieTreeComponent>},
        {&ShapeByFrame::IsWindow, &AddComponentRow<CMovieWindow>},
    };
    for (const auto& [is, add] : kinds)
        if ((this->*is)()) {
            add(tree, *this, parent, owner, holder, value);
            return;
        }
    CSpriteByFrame::AddToMovieTree(tree, parent, owner, holder, value);
}

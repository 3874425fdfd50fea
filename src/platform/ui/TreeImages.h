// The pictures of a tree view: one list of equal-sized images for the tree,
// and for each item the picture it shows and the one it shows while
// selected (-1: none). With a list set, every row keeps room for a picture
// between its expand button and its label, so labels line up.
#pragma once

#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"

namespace platform {

// The tree's normal image list; an empty list takes the room away again.
void TreeSetImageList(HWND tree, std::vector<ListViewImage> images);
const ListViewImage* TreeGetImage(HWND tree, int index);
// The room a row gives its picture, the gap before the label included; 0 without a list.
int TreeGetImageWidth(HWND tree);
bool TreeSetItemImage(HWND tree, HTREEITEM item, int image, int selectedImage);
// The item's picture, or its picture while selected; -1 for none.
int TreeGetItemImage(HWND tree, HTREEITEM item, bool selected);
// Where the item's picture is drawn (client coordinates); empty when the
// item is not shown or the tree has no list.
RECT TreeGetItemIconRect(HWND tree, HTREEITEM item);

}  // namespace platform

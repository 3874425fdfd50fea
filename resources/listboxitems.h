// "List Box Items" and "List Item": the items of a list-box or combo-box
// component, each a name and an optional value.
#pragma once
#define IDD_LIST_BOX_ITEMS 4537
#define IDD_LIST_ITEM 4538
#define IDC_LIST_ITEMS 1716
#define IDC_LIST_ITEM_NAME 1646
#define IDC_LIST_ITEM_VALUE 1647
#define IDS_LIST_ITEMS_NAME 2870
#define IDS_LIST_ITEMS_VALUE 2871
#define IDS_LIST_ITEMS_ADD_TIP 2874
#define IDS_LIST_ITEMS_EDIT_TIP 2875
#define IDS_LIST_ITEMS_DELETE_TIP 2876
#define IDS_LIST_ITEMS_UP_TIP 2877
#define IDS_LIST_ITEMS_DOWN_TIP 2878

package zq.components {

// The look of a menu's sub-menus.
public class MenuStyle {
    public var listItem:MenuListItem;

    public function MenuStyle() {
        listItem = new MenuListItem();
    }
}
}

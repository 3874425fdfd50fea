package zq.components {

// How the entries of a menu look: a list row with a width of its own.
public class MenuListItem extends ListItem {
    public var width:Number;

    public function MenuListItem() {
        super();
        width = 100;
        height = 30;
    }

    public function setSize(w:Number, h:Number):void {
        width = w;
        height = h;
    }
}
}

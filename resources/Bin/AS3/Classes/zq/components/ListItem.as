package zq.components {
import flash.text.TextField;

// How the rows of a list look: the text format its label field holds, the
// row height and the label's colours.
public class ListItem {
    public var label:TextField;
    public var height:Number;
    public var textColor:uint;
    public var overColor:uint;
    public var selectedColor:uint;

    public function ListItem() {
        label = new TextField();
        height = 20;
        textColor = 0x000000;
        overColor = 0x000000;
        selectedColor = 0xFFFFFF;
    }

    public function setLabelTextColors(normal:uint, over:uint, selected:uint):void {
        textColor = normal;
        overColor = over;
        selectedColor = selected;
    }
}
}

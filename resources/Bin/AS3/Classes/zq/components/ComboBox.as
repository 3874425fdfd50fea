package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import zq.core.UIComponent;

// A closed list under a label: a click on the head opens the list, a click
// on an item chooses it, closes the list and sends a change event.
public class ComboBox extends UIComponent {
    public var list:List;
    public var label:TextField;
    public var selectedItem:Object;
    public var value:String;
    private static const HEAD:Number = 22;

    public function ComboBox() {
        super();
    }

    override protected function createChildren():void {
        selectedItem = null;
        value = null;
        label = new TextField();
        label.selectable = false;
        label.mouseEnabled = false;
        addChild(label);
        list = new List();
        list.visible = false;
        list.addEventListener(Event.CHANGE, onPick);
        addChild(list);
        addEventListener(MouseEvent.CLICK, onClick);
    }

    override protected function draw():void {
        var arrow:Number = Math.min(16, boxWidth / 4);
        graphics.clear();
        box(graphics, 0, 0, boxWidth, HEAD, colorAt(5, 0xFFFCF0), colorAt(3, 0x9E876D));
        box(graphics, boxWidth - arrow, 0, arrow, HEAD, colorAt(2, 0xE6D8B8), colorAt(3, 0x9E876D));
        graphics.beginFill(colorAt(3, 0x9E876D));
        graphics.moveTo(boxWidth - arrow + 4, 8);
        graphics.lineTo(boxWidth - 4, 8);
        graphics.lineTo(boxWidth - arrow / 2, 15);
        graphics.endFill();
        label.x = 2;
        label.y = 1;
        label.width = boxWidth - arrow - 4;
        label.height = HEAD - 2;
        list.y = HEAD;
        list.applyColors(colors, bevel);
        list.setSize(boxWidth, Math.max(HEAD, boxHeight - HEAD));
    }

    private function onClick(e:MouseEvent):void {
        // A click on the open list is the list's.
        if (mouseY >= HEAD)
            return;
        list.visible = !list.visible;
    }

    private function onPick(e:Event):void {
        selectedItem = list.selectedItem;
        value = list.value;
        label.text = String(list.selectedItem.label);
        list.visible = false;
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}

package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import zq.core.UIComponent;

// A list of labelled values with a vertical scroll bar: a click on a row
// selects its item and sends a change event.
public class List extends UIComponent {
    public var vScrollBar:ScrollBar;
    public var allowMultipleSelection:Boolean;
    public var listItem:ListItem;
    public var selectedIndex:int;
    public var selectedItem:Object;
    public var value:String;
    private var items:Array;
    private var rows:Array;
    private var first:int;

    public function List() {
        super();
    }

    override protected function createChildren():void {
        allowMultipleSelection = false;
        selectedIndex = -1;
        selectedItem = null;
        value = null;
        items = [];
        rows = [];
        first = 0;
        listItem = new ListItem();
        vScrollBar = new ScrollBar();
        vScrollBar.lineScrollSize = 1;
        vScrollBar.addEventListener(Event.CHANGE, onScroll);
        addChild(vScrollBar);
        addEventListener(MouseEvent.CLICK, onClick);
    }

    public function setItemArray(list:Array):void {
        items = list.concat();
        first = 0;
        selectedIndex = -1;
        draw();
    }

    private function rowCount():int {
        return Math.max(1, Math.floor(boxHeight / listItem.height));
    }

    private function barWidth():Number {
        return Math.min(16, boxWidth / 4);
    }

    override protected function draw():void {
        var visible:int = rowCount();
        var bar:Number = barWidth();
        vScrollBar.x = boxWidth - bar;
        vScrollBar.setSize(bar, boxHeight);
        vScrollBar.applyColors(colors, bevel);
        vScrollBar.setScrollProperties(visible, 0, Math.max(0, items.length - visible));
        graphics.clear();
        box(graphics, 0, 0, boxWidth - bar, boxHeight, colorAt(5, 0xFFFCF0), colorAt(3, 0x9E876D));
        while (rows.length > 0)
            removeChild(TextField(rows.pop()));
        for (var r:int = 0; r < visible && first + r < items.length; r++) {
            var index:int = first + r;
            var row:TextField = new TextField();
            row.selectable = false;
            row.mouseEnabled = false;
            row.defaultTextFormat = listItem.label.defaultTextFormat;
            row.width = boxWidth - bar - 2;
            row.height = listItem.height;
            row.x = 1;
            row.y = r * listItem.height;
            row.text = String(items[index].label);
            if (index == selectedIndex) {
                graphics.beginFill(colorAt(7, 0x606060));
                graphics.drawRect(1, row.y + 1, boxWidth - bar - 2, listItem.height - 1);
                graphics.endFill();
                row.textColor = listItem.selectedColor;
            } else {
                row.textColor = listItem.textColor;
            }
            addChild(row);
            rows.push(row);
        }
    }

    private function onScroll(e:Event):void {
        first = int(vScrollBar.scrollPosition);
        draw();
    }

    private function onClick(e:MouseEvent):void {
        if (mouseX >= boxWidth - barWidth())
            return;
        var index:int = first + Math.floor(mouseY / listItem.height);
        if (mouseY < 0 || index < 0 || index >= items.length)
            return;
        selectedIndex = index;
        selectedItem = items[index];
        value = String(items[index].value);
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}

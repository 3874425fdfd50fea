package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import flash.text.TextFormat;
import zq.core.UIComponent;

// A bar of entries from XML ("item" elements with a label and a value; an
// entry with a sub-menu also has its orientation and entry width), across
// (orientation 1) or down (0). A click on an entry with a sub-menu opens
// it under or beside the entry; a click on any other entry closes the
// sub-menus, keeps the entry's value and sends a change event.
public class Menu extends UIComponent {
    public var _orientation:int;
    public var listItem:MenuListItem;
    public var subStyle:MenuStyle;
    public var subHeight:Number;
    public var selectedItem:Object;
    public var value:String;
    private var data:XML;
    // The index of the entry opened at each level.
    private var openPath:Array;
    // The entries shown, each {x, y, w, h, node, level, index}.
    private var entries:Array;
    private var fields:Array;

    public function Menu() {
        super();
    }

    override protected function createChildren():void {
        _orientation = 1;
        listItem = new MenuListItem();
        subStyle = new MenuStyle();
        subHeight = 30;
        selectedItem = null;
        value = null;
        data = null;
        openPath = [];
        entries = [];
        fields = [];
        addEventListener(MouseEvent.CLICK, onClick);
    }

    public function setDataXML(menu:XML):void {
        data = menu;
        openPath = [];
        draw();
    }

    private static function hasSubmenu(node:XML):Boolean {
        return String(node.attribute("subwidth")) != "";
    }

    // Lays out one level's entries from (x, y).
    private function layOut(nodes:XMLList, level:int, across:Boolean, x:Number, y:Number, w:Number, h:Number):void {
        for (var i:int = 0; i < nodes.length(); i++) {
            entries.push({x: x, y: y, w: w, h: h, node: nodes[i], level: level, index: i});
            if (across)
                x += w;
            else
                y += h;
        }
    }

    private function find(level:int, index:int):Object {
        for (var i:int = 0; i < entries.length; i++)
            if (entries[i].level == level && entries[i].index == index)
                return entries[i];
        return null;
    }

    override protected function draw():void {
        while (fields.length > 0)
            removeChild(TextField(fields.pop()));
        entries = [];
        graphics.clear();
        if (data == null)
            return;
        var across:Boolean = _orientation == 1;
        layOut(data.children(), 0, across, 0, 0, listItem.width, listItem.height);
        for (var level:int = 0; level < openPath.length; level++) {
            var parent:Object = find(level, openPath[level]);
            if (parent == null || !hasSubmenu(parent.node))
                break;
            var node:XML = parent.node;
            var width:Number = Number(node.attribute("subwidth"));
            if (isNaN(width) || width <= 0)
                width = subStyle.listItem.width;
            var x:Number = across ? parent.x : parent.x + parent.w;
            var y:Number = across ? parent.y + parent.h : parent.y;
            across = String(node.attribute("orientation")) == "1";
            layOut(node.children(), level + 1, across, x, y, width, subHeight);
        }
        for (var i:int = 0; i < entries.length; i++) {
            var entry:Object = entries[i];
            var open:Boolean = entry.level < openPath.length && openPath[entry.level] == entry.index;
            var style:MenuListItem = entry.level == 0 ? listItem : subStyle.listItem;
            box(graphics, entry.x, entry.y, entry.w, entry.h, open ? colorAt(2, 0xC8D8E8) : colorAt(0, 0xF0F0F0),
                colorAt(1, 0x808080));
            var field:TextField = new TextField();
            field.selectable = false;
            field.mouseEnabled = false;
            field.defaultTextFormat = style.label.defaultTextFormat;
            field.x = entry.x + 4;
            field.y = entry.y + 2;
            field.width = Math.max(1, entry.w - 8);
            field.height = Math.max(1, entry.h - 4);
            field.text = String(entry.node.attribute("label")) + (hasSubmenu(entry.node) ? " >" : "");
            addChild(field);
            fields.push(field);
        }
    }

    private function onClick(e:MouseEvent):void {
        // The deepest level first: a sub-menu lies over the entries under it.
        var hit:Object = null;
        for (var i:int = entries.length - 1; i >= 0 && hit == null; i--) {
            var entry:Object = entries[i];
            if (mouseX >= entry.x && mouseX < entry.x + entry.w && mouseY >= entry.y && mouseY < entry.y + entry.h)
                hit = entry;
        }
        if (hit == null)
            return;
        var node:XML = hit.node;
        if (hasSubmenu(node)) {
            var open:Boolean = hit.level < openPath.length && openPath[hit.level] == hit.index;
            openPath = openPath.slice(0, hit.level);
            if (!open) {
                openPath.push(hit.index);
                bringToFront();
            }
            draw();
            return;
        }
        selectedItem = {label: String(node.attribute("label")), value: String(node.attribute("value"))};
        value = selectedItem.value;
        openPath = [];
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}

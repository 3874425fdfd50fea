package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import zq.core.UIComponent;

// Labelled nodes from XML ("item" elements with a label and an id), each
// row indented under its parent: a click on a node with children opens or
// closes it, a click on any node selects it and sends a change event.
public class Tree extends UIComponent {
    public var htmlLabels:Boolean;
    public var listItem:ListItem;
    public var selectedItem:Object;
    public var value:String;
    private var data:XML;
    // Open nodes by their path of child indices ("0/2").
    private var opened:Object;
    private var rows:Array;
    private var fields:Array;
    private var selectedPath:String;
    private static const INDENT:Number = 14;

    public function Tree() {
        super();
    }

    override protected function createChildren():void {
        htmlLabels = false;
        listItem = new ListItem();
        selectedItem = null;
        value = null;
        data = null;
        opened = {};
        rows = [];
        fields = [];
        selectedPath = null;
        boxWidth = 150;
        boxHeight = 150;
        addEventListener(MouseEvent.CLICK, onClick);
    }

    // A new hierarchy: every node open, or every node closed.
    public function setDataXML(tree:XML, allOpen:Boolean):void {
        data = tree;
        opened = {};
        selectedPath = null;
        selectedItem = null;
        value = null;
        if (allOpen)
            openAll(data.children(), "");
        draw();
    }

    private function openAll(nodes:XMLList, at:String):void {
        for (var i:int = 0; i < nodes.length(); i++) {
            var path:String = at + i;
            opened[path] = true;
            openAll(nodes[i].children(), path + "/");
        }
    }

    // Opens or closes the nodes whose attribute has the value.
    public function expand(attribute:String, wanted:String, open:Boolean):void {
        if (data != null)
            mark(data.children(), "", attribute, wanted, open);
        draw();
    }

    private function mark(nodes:XMLList, at:String, attribute:String, wanted:String, open:Boolean):void {
        for (var i:int = 0; i < nodes.length(); i++) {
            var path:String = at + i;
            if (String(nodes[i].attribute(attribute)) == wanted)
                opened[path] = open;
            mark(nodes[i].children(), path + "/", attribute, wanted, open);
        }
    }

    // The shown rows, each {node, depth, path}, depth first.
    private function collect(nodes:XMLList, at:String, depth:int):void {
        for (var i:int = 0; i < nodes.length(); i++) {
            var path:String = at + i;
            rows.push({node: nodes[i], depth: depth, path: path});
            if (opened[path] == true)
                collect(nodes[i].children(), path + "/", depth + 1);
        }
    }

    override protected function draw():void {
        while (fields.length > 0)
            removeChild(TextField(fields.pop()));
        rows = [];
        if (data != null)
            collect(data.children(), "", 0);
        var h:Number = listItem.height;
        graphics.clear();
        box(graphics, 0, 0, boxWidth, boxHeight, colorAt(0, 0xFFFFFF), colorAt(1, 0x808080));
        for (var r:int = 0; r < rows.length && (r + 1) * h <= boxHeight; r++) {
            var row:Object = rows[r];
            var node:XML = row.node;
            var x:Number = 4 + row.depth * INDENT;
            var y:Number = r * h;
            var chosen:Boolean = row.path == selectedPath;
            if (chosen) {
                graphics.lineStyle(0, 0, 0);
                graphics.beginFill(colorAt(2, 0x606060));
                graphics.drawRect(1, y + 1, boxWidth - 2, h - 1);
                graphics.endFill();
            }
            if (node.children().length() > 0) {
                // The sign that opens or closes the node.
                var top:Number = y + (h - 9) / 2;
                box(graphics, x, top, 9, 9, colorAt(0, 0xFFFFFF), colorAt(1, 0x808080));
                graphics.lineStyle(1, colorAt(3, 0x000000));
                graphics.moveTo(x + 2, top + 4.5);
                graphics.lineTo(x + 7, top + 4.5);
                if (opened[row.path] != true) {
                    graphics.moveTo(x + 4.5, top + 2);
                    graphics.lineTo(x + 4.5, top + 7);
                }
            }
            var field:TextField = new TextField();
            field.selectable = false;
            field.mouseEnabled = false;
            field.defaultTextFormat = listItem.label.defaultTextFormat;
            field.x = x + 12;
            field.y = y;
            field.width = Math.max(1, boxWidth - field.x - 2);
            field.height = h;
            if (htmlLabels)
                field.htmlText = String(node.attribute("label"));
            else
                field.text = String(node.attribute("label"));
            field.textColor = chosen ? listItem.selectedColor : listItem.textColor;
            addChild(field);
            fields.push(field);
        }
    }

    private function onClick(e:MouseEvent):void {
        var index:int = Math.floor(mouseY / listItem.height);
        if (mouseY < 0 || index < 0 || index >= rows.length)
            return;
        var row:Object = rows[index];
        var node:XML = row.node;
        if (node.children().length() > 0)
            opened[row.path] = opened[row.path] != true;
        selectedPath = row.path;
        selectedItem = {label: String(node.attribute("label")), id: String(node.attribute("id"))};
        value = selectedItem.id;
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}

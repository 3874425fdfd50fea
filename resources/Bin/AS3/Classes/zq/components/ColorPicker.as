package zq.components {
import flash.display.Sprite;
import flash.events.Event;
import flash.events.MouseEvent;
import zq.core.UIComponent;

// A swatch of the chosen colour: a click opens a palette under it, a click
// on the palette chooses that colour, closes it and sends a change event.
public class ColorPicker extends UIComponent {
    public var selectedColor:uint;
    public var palette:Array;
    public var columns:int;
    private var panel:Sprite;
    private static const CELL:Number = 14;

    public function ColorPicker() {
        super();
    }

    override protected function createChildren():void {
        selectedColor = 0x000000;
        columns = 8;
        palette = [0x000000, 0x333333, 0x666666, 0x808080, 0x999999, 0xCCCCCC, 0xEEEEEE, 0xFFFFFF,
                   0x800000, 0xFF0000, 0xFF8000, 0xFFFF00, 0x80FF00, 0x00FF00, 0x008000, 0x008080,
                   0x00FFFF, 0x0080FF, 0x0000FF, 0x000080, 0x8000FF, 0xFF00FF, 0x800080, 0xFF0080,
                   0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF, 0x804000];
        boxWidth = 22;
        boxHeight = 22;
        panel = new Sprite();
        panel.visible = false;
        addChild(panel);
        buttonMode = true;
        addEventListener(MouseEvent.CLICK, onClick);
    }

    private function rows():int {
        return Math.ceil(palette.length / columns);
    }

    override protected function draw():void {
        graphics.clear();
        box(graphics, 0, 0, boxWidth, boxHeight, colorAt(0, 0xFFFFFF), colorAt(1, 0x606060));
        box(graphics, 3, 3, boxWidth - 6, boxHeight - 6, selectedColor, colorAt(1, 0x606060));
        panel.y = boxHeight + 2;
        panel.graphics.clear();
        box(panel.graphics, 0, 0, columns * CELL + 4, rows() * CELL + 4, colorAt(0, 0xFFFFFF), colorAt(1, 0x606060));
        for (var i:int = 0; i < palette.length; i++)
            box(panel.graphics, 2 + (i % columns) * CELL, 2 + Math.floor(i / columns) * CELL, CELL, CELL,
                uint(palette[i]), colorAt(0, 0xFFFFFF));
    }

    private function onClick(e:MouseEvent):void {
        if (!panel.visible) {
            panel.visible = true;
            bringToFront();
            return;
        }
        var x:Number = panel.mouseX - 2;
        var y:Number = panel.mouseY - 2;
        if (y < 0) {
            panel.visible = false;
            return;
        }
        var column:int = Math.floor(x / CELL);
        var index:int = Math.floor(y / CELL) * columns + column;
        if (column < 0 || column >= columns || index < 0 || index >= palette.length)
            return;
        selectedColor = uint(palette[index]);
        panel.visible = false;
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}

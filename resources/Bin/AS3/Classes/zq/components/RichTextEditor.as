package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import flash.text.TextFieldType;
import flash.text.TextFormat;
import flash.text.TextFormatAlign;
import zq.core.UIComponent;

// An editable text under a bar of bold, italic and underline buttons: a
// button turns its style over the selected text (over the whole text when
// none is selected) and sends a change event, as does typing. The
// duotone's dark colour draws the bar and the frame, its light one the
// text's ground.
public class RichTextEditor extends UIComponent {
    public var duotone:Array;
    public var defaultTextFormat:TextFormat;
    public var text:String;
    public var field:TextField;
    public var bold:Boolean;
    public var italic:Boolean;
    public var underline:Boolean;
    private var shownText:String;
    private var buttons:Array;
    private static const BAR:Number = 24;
    private static const BUTTON:Number = 20;

    public function RichTextEditor() {
        super();
    }

    override protected function createChildren():void {
        duotone = [0x402000, 0xfff8f0];
        defaultTextFormat = null;
        text = "";
        shownText = null;
        bold = false;
        italic = false;
        underline = false;
        boxWidth = 300;
        boxHeight = 200;
        buttons = [];
        var names:Array = ["B", "I", "U"];
        for (var i:int = 0; i < names.length; i++) {
            var label:TextField = new TextField();
            label.selectable = false;
            label.mouseEnabled = false;
            label.defaultTextFormat = new TextFormat("_sans", 12, 0, i == 0, i == 1, i == 2, null, null,
                                                     TextFormatAlign.CENTER);
            label.text = names[i];
            label.x = 2 + i * (BUTTON + 2);
            label.y = 3;
            label.width = BUTTON;
            label.height = BUTTON - 2;
            addChild(label);
            buttons.push(label);
        }
        field = new TextField();
        field.type = TextFieldType.INPUT;
        field.multiline = true;
        field.wordWrap = true;
        field.addEventListener(Event.CHANGE, onTyped);
        addChild(field);
        addEventListener(MouseEvent.CLICK, onClick);
    }

    private function dark():uint {
        return duotone != null && duotone.length > 0 ? uint(duotone[0]) : 0x402000;
    }

    private function light():uint {
        return duotone != null && duotone.length > 1 ? uint(duotone[1]) : 0xfff8f0;
    }

    override protected function draw():void {
        graphics.clear();
        box(graphics, 0, 0, boxWidth, boxHeight, light(), dark());
        box(graphics, 0, 0, boxWidth, BAR, dark(), dark());
        var states:Array = [bold, italic, underline];
        for (var i:int = 0; i < buttons.length; i++) {
            box(graphics, 2 + i * (BUTTON + 2), 2, BUTTON, BUTTON, states[i] ? dark() : light(), light());
            TextField(buttons[i]).textColor = states[i] ? light() : dark();
        }
        if (defaultTextFormat != null)
            field.defaultTextFormat = defaultTextFormat;
        // The set-up's text once; after that the text is the viewer's.
        if (text != shownText) {
            field.text = text;
            shownText = text;
        }
        field.x = 2;
        field.y = BAR + 2;
        field.width = Math.max(1, boxWidth - 4);
        field.height = Math.max(1, boxHeight - BAR - 4);
    }

    private function onTyped(e:Event):void {
        // The field's own event stays inside; the editor's stands for it.
        e.stopPropagation();
        text = field.text;
        shownText = text;
        dispatchEvent(new Event(Event.CHANGE));
    }

    private function onClick(e:MouseEvent):void {
        if (mouseY < 2 || mouseY >= 2 + BUTTON)
            return;
        var index:int = Math.floor((mouseX - 2) / (BUTTON + 2));
        if (mouseX < 2 || index < 0 || index >= buttons.length)
            return;
        var begin:int = field.selectionBeginIndex;
        var end:int = field.selectionEndIndex;
        if (begin == end) {
            begin = 0;
            end = field.length;
        }
        var format:TextFormat = new TextFormat();
        if (index == 0) {
            bold = !bold;
            format.bold = bold;
        } else if (index == 1) {
            italic = !italic;
            format.italic = italic;
        } else {
            underline = !underline;
            format.underline = underline;
        }
        if (end > begin)
            field.setTextFormat(format, begin, end);
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}

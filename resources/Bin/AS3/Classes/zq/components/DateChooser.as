package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import flash.text.TextFormat;
import flash.text.TextFormatAlign;
import zq.core.UIComponent;

// A month of days under its name, with an arrow each side to the month
// before and the month after: a click on a day selects it and sends a
// change event. The duotone's dark colour draws the heads and the chosen
// day, its light one the days.
public class DateChooser extends UIComponent {
    public var duotone:Array;
    public var selectedDate:Date;
    public var displayedYear:int;
    public var displayedMonth:int;
    public var monthNames:Array;
    public var dayNames:Array;
    private var fields:Array;
    private static const HEAD:Number = 22;
    private static const NAMES:Number = 18;

    public function DateChooser() {
        super();
    }

    override protected function createChildren():void {
        duotone = [0x402000, 0xfff8f0];
        selectedDate = null;
        var today:Date = new Date();
        displayedYear = today.getFullYear();
        displayedMonth = today.getMonth();
        monthNames = ["January", "February", "March", "April", "May", "June", "July", "August",
                      "September", "October", "November", "December"];
        dayNames = ["S", "M", "T", "W", "T", "F", "S"];
        fields = [];
        boxWidth = 176;
        boxHeight = 176;
        addEventListener(MouseEvent.CLICK, onClick);
    }

    // The month shown, 0 January; the selection stays.
    public function showMonth(year:int, month:int):void {
        var first:Date = new Date(year, month, 1);
        displayedYear = first.getFullYear();
        displayedMonth = first.getMonth();
        draw();
    }

    private function dark():uint {
        return duotone != null && duotone.length > 0 ? uint(duotone[0]) : 0x402000;
    }

    private function light():uint {
        return duotone != null && duotone.length > 1 ? uint(duotone[1]) : 0xfff8f0;
    }

    private function firstDay():int {
        return new Date(displayedYear, displayedMonth, 1).getDay();
    }

    private function dayCount():int {
        return new Date(displayedYear, displayedMonth + 1, 0).getDate();
    }

    private function cellWidth():Number {
        return boxWidth / 7;
    }

    private function cellHeight():Number {
        return (boxHeight - HEAD - NAMES) / 6;
    }

    private function addText(text:String, x:Number, y:Number, w:Number, h:Number, color:uint, bold:Boolean):void {
        var field:TextField = new TextField();
        field.selectable = false;
        field.mouseEnabled = false;
        field.defaultTextFormat = new TextFormat("_sans", 11, color, bold, false, false, null, null, TextFormatAlign.CENTER);
        field.x = x;
        field.y = y;
        field.width = w;
        field.height = h;
        field.text = text;
        addChild(field);
        fields.push(field);
    }

    override protected function draw():void {
        while (fields.length > 0)
            removeChild(TextField(fields.pop()));
        var w:Number = cellWidth();
        var h:Number = cellHeight();
        graphics.clear();
        box(graphics, 0, 0, boxWidth, boxHeight, light(), dark());
        box(graphics, 0, 0, boxWidth, HEAD, dark(), dark());
        // The arrows to the month before and after.
        graphics.lineStyle(0, 0, 0);
        graphics.beginFill(light());
        graphics.moveTo(14, 5);
        graphics.lineTo(6, 11);
        graphics.lineTo(14, 17);
        graphics.endFill();
        graphics.beginFill(light());
        graphics.moveTo(boxWidth - 14, 5);
        graphics.lineTo(boxWidth - 6, 11);
        graphics.lineTo(boxWidth - 14, 17);
        graphics.endFill();
        addText(monthNames[displayedMonth] + " " + displayedYear, 22, 2, boxWidth - 44, HEAD - 2, light(), true);
        for (var d:int = 0; d < 7; d++)
            addText(dayNames[d], d * w, HEAD, w, NAMES, dark(), true);
        var first:int = firstDay();
        var count:int = dayCount();
        for (var day:int = 1; day <= count; day++) {
            var cell:int = first + day - 1;
            var x:Number = (cell % 7) * w;
            var y:Number = HEAD + NAMES + Math.floor(cell / 7) * h;
            var chosen:Boolean = selectedDate != null && selectedDate.getFullYear() == displayedYear &&
                selectedDate.getMonth() == displayedMonth && selectedDate.getDate() == day;
            if (chosen) {
                graphics.lineStyle(0, 0, 0);
                graphics.beginFill(dark());
                graphics.drawRect(x + 1, y + 1, w - 2, h - 2);
                graphics.endFill();
            }
            addText(String(day), x, y + (h - 16) / 2, w, 16, chosen ? light() : dark(), false);
        }
    }

    private function onClick(e:MouseEvent):void {
        if (mouseY < HEAD) {
            if (mouseX < 22)
                showMonth(displayedYear, displayedMonth - 1);
            else if (mouseX >= boxWidth - 22)
                showMonth(displayedYear, displayedMonth + 1);
            return;
        }
        if (mouseY < HEAD + NAMES || mouseX < 0 || mouseX >= boxWidth)
            return;
        var row:int = Math.floor((mouseY - HEAD - NAMES) / cellHeight());
        var column:int = Math.floor(mouseX / cellWidth());
        var day:int = row * 7 + column - firstDay() + 1;
        if (row > 5 || day < 1 || day > dayCount())
            return;
        selectedDate = new Date(displayedYear, displayedMonth, day);
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}

// Writes shape-only SWF movies with the FreeHEP SWF driver, one a case, into
// the folder given: what another tool's vector drawing looks like to the import.
import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.GradientPaint;
import java.awt.geom.Ellipse2D;
import java.awt.geom.GeneralPath;
import java.awt.geom.Line2D;
import java.awt.geom.Rectangle2D;
import java.awt.geom.RoundRectangle2D;
import java.io.File;
import org.freehep.graphicsio.swf.SWFGraphics2D;

public class VectorMovies {
    interface Drawing { void draw(SWFGraphics2D g); }

    static void write(File folder, String name, Drawing drawing) throws Exception {
        SWFGraphics2D g = new SWFGraphics2D(new File(folder, name + ".swf"), new Dimension(200, 150));
        g.startExport();
        drawing.draw(g);
        g.endExport();
    }

    public static void main(String[] args) throws Exception {
        File folder = new File(args[0]);
        write(folder, "fills", g -> {
            g.setColor(new Color(200, 40, 40));
            g.fill(new Rectangle2D.Double(20, 20, 80, 60));
            g.setColor(new Color(40, 80, 200));
            g.fill(new Ellipse2D.Double(100, 50, 80, 80));
            GeneralPath star = new GeneralPath();
            star.moveTo(40, 90); star.lineTo(60, 140); star.lineTo(10, 110); star.lineTo(70, 110); star.lineTo(20, 140);
            star.closePath();
            g.setColor(new Color(230, 180, 20));
            g.fill(star);
        });
        write(folder, "strokes", g -> {
            g.setColor(new Color(20, 150, 40));
            g.setStroke(new BasicStroke(6));
            g.draw(new Line2D.Double(10, 140, 190, 100));
            g.setColor(new Color(120, 20, 160));
            g.setStroke(new BasicStroke(3));
            g.draw(new RoundRectangle2D.Double(30, 20, 120, 60, 30, 30));
            GeneralPath wave = new GeneralPath();
            wave.moveTo(20, 100); wave.curveTo(60, 40, 100, 160, 180, 90);
            g.setColor(new Color(200, 90, 20));
            g.setStroke(new BasicStroke(4));
            g.draw(wave);
        });
        write(folder, "transparent", g -> {
            g.setColor(new Color(30, 30, 30));
            g.fill(new Rectangle2D.Double(0, 60, 200, 30));
            g.setColor(new Color(220, 30, 30, 128));
            g.fill(new Ellipse2D.Double(30, 20, 90, 110));
            g.setColor(new Color(30, 60, 220, 160));
            g.fill(new Rectangle2D.Double(90, 30, 90, 90));
        });
        write(folder, "turned", g -> {
            g.translate(100, 75);
            g.rotate(Math.toRadians(30));
            g.scale(1.5, 0.8);
            g.setColor(new Color(40, 160, 160));
            g.fill(new Rectangle2D.Double(-40, -30, 80, 60));
            g.setColor(new Color(160, 40, 40));
            g.setStroke(new BasicStroke(3));
            g.draw(new Ellipse2D.Double(-30, -20, 60, 40));
        });
        write(folder, "gradient", g -> {
            g.setPaint(new GradientPaint(20, 20, new Color(250, 220, 0), 180, 130, new Color(0, 40, 160)));
            g.fill(new Rectangle2D.Double(20, 20, 160, 110));
        });
    }
}

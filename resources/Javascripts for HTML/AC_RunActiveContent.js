/* Writes the object element of a SWF movie into the page where it is
   called: AC_FL_RunContent(name, value, name, value, ...). "src" or "movie"
   names the movie (".swf" is added), "codebase", "pluginspage" and the
   size go on the element, every other pair becomes a param element. */
function AC_FL_RunContent() {
  "use strict";
  function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
  }
  var element = {};
  var params = [];
  var movie = "";
  for (var i = 0; i + 1 < arguments.length; i += 2) {
    var name = String(arguments[i]);
    var value = arguments[i + 1];
    var key = name.toLowerCase();
    if (key === "src" || key === "movie") {
      movie = String(value);
      if (!/\.swf$/i.test(movie)) movie += ".swf";
    } else if (key === "width" || key === "height" || key === "id" || key === "name" || key === "align") {
      element[key] = value;
    } else if (key === "codebase" || key === "pluginspage") {
      // The installer addresses are for plug-in browsers only.
    } else {
      params.push([name, value]);
    }
  }
  var html = '<object type="application/x-shockwave-flash" data="' + escapeHtml(movie) + '"';
  for (var attribute in element) html += " " + attribute + '="' + escapeHtml(element[attribute]) + '"';
  html += '><param name="movie" value="' + escapeHtml(movie) + '" />';
  for (var p = 0; p < params.length; p++)
    html += '<param name="' + escapeHtml(params[p][0]) + '" value="' + escapeHtml(params[p][1]) + '" />';
  html += "</object>";
  document.write(html);
}

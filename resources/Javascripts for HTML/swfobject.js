/* Embeds a SWF movie in place of an element of the page:
   swfobject.embedSWF(url, elementId, width, height, version, expressInstall,
                      flashvars, params, attributes)
   replaces the element with an object element for the movie, carrying
   every entry of `params` as a param element. */
var swfobject = (function () {
  "use strict";
  var pending = [];

  function build(url, id, width, height, params, attributes) {
    var target = document.getElementById(id);
    if (!target) return;
    var object = document.createElement("object");
    object.setAttribute("type", "application/x-shockwave-flash");
    object.setAttribute("data", url);
    object.setAttribute("width", String(width));
    object.setAttribute("height", String(height));
    object.setAttribute("id", id);
    var name;
    if (attributes) {
      for (name in attributes) {
        if (Object.prototype.hasOwnProperty.call(attributes, name)) object.setAttribute(name, String(attributes[name]));
      }
    }
    var movie = document.createElement("param");
    movie.setAttribute("name", "movie");
    movie.setAttribute("value", url);
    object.appendChild(movie);
    if (params) {
      for (name in params) {
        if (!Object.prototype.hasOwnProperty.call(params, name)) continue;
        var param = document.createElement("param");
        param.setAttribute("name", name);
        param.setAttribute("value", String(params[name]));
        object.appendChild(param);
      }
    }
    target.parentNode.replaceChild(object, target);
  }

  function whenReady(task) {
    if (document.readyState === "loading") {
      if (pending.length === 0) {
        document.addEventListener("DOMContentLoaded", function () {
          var tasks = pending;
          pending = [];
          for (var i = 0; i < tasks.length; i++) tasks[i]();
        });
      }
      pending.push(task);
    } else {
      task();
    }
  }

  return {
    embedSWF: function (url, id, width, height, version, expressInstall, flashvars, params, attributes) {
      var all = {};
      var name;
      if (params) for (name in params) if (Object.prototype.hasOwnProperty.call(params, name)) all[name] = params[name];
      if (flashvars && typeof flashvars === "object") {
        var pairs = [];
        for (name in flashvars) {
          if (Object.prototype.hasOwnProperty.call(flashvars, name))
            pairs.push(encodeURIComponent(name) + "=" + encodeURIComponent(flashvars[name]));
        }
        if (pairs.length) all.flashvars = (all.flashvars ? all.flashvars + "&" : "") + pairs.join("&");
      }
      whenReady(function () { build(url, id, width, height, all, attributes); });
    },
    getObjectById: function (id) { return document.getElementById(id); }
  };
})();

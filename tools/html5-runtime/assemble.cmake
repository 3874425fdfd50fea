# Lays out the program's "Javascripts for HTML" folder: the runtime files
# written here, and the published libraries installed from the lock file in
# this folder (scripts/html5-runtime.sh), with their licences; the own
# runtime library minified by the pinned terser. A library
# missing stops the build: pages exported without it would not run. Run with
# -DOWN=<our files> -DMODULES=<node_modules> -DOUT=<folder>, the typeface
# fonts of the 3D texts into -DFONTS=<folder> and the CSS effects' style
# library into -DCSS3=<folder>.
cmake_policy(SET CMP0057 NEW)
file(MAKE_DIRECTORY "${OUT}")
# The program's own runtime library goes out minified by the pinned terser.
set(minified Core.js Ease.js ImageEffect.js)
set(missing "")
file(GLOB own "${OWN}/*.js" "${OWN}/*.css" "${OWN}/*.gif")
foreach(f IN LISTS own)
  get_filename_component(name "${f}" NAME)
  if(name IN_LIST minified)
    continue()
  endif()
  if(NOT name STREQUAL "tweenx.min.js" AND NOT name STREQUAL "threeX.min.js")
    configure_file("${f}" "${OUT}/${name}" COPYONLY)
  endif()
endforeach()
find_program(NODE node)
foreach(name IN LISTS minified)
  if(NOT NODE OR NOT EXISTS "${MODULES}/terser/bin/terser")
    list(APPEND missing "${name} (terser, node)")
    continue()
  endif()
  execute_process(COMMAND "${NODE}" "${MODULES}/terser/bin/terser" "${OWN}/${name}" --compress --mangle
                          --comments "/Pellwick/" --output "${OUT}/${name}.new"
                  RESULT_VARIABLE failed ERROR_VARIABLE why)
  if(failed)
    message(FATAL_ERROR "Javascripts for HTML: terser could not minify ${name}: ${why}")
  endif()
  file(COPY_FILE "${OUT}/${name}.new" "${OUT}/${name}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT}/${name}.new")
endforeach()

# name in the folder | file in node_modules (the pages load jQuery Mobile by
# its 1.4.3 names; the packaged 1.4 release serves under them)
set(libraries
  "easeljs.min.js|easeljs/lib/easeljs.min.js"
  "preloadjs.min.js|preloadjs/lib/preloadjs.min.js"
  "soundjs.min.js|soundjs/lib/soundjs.min.js"
  "jquery.min.js|jquery/dist/jquery.min.js"
  "jquery.mobile-1.4.3.min.js|jquery-mobile/dist/jquery.mobile.min.js"
  "jquery.mobile-1.4.3.min.css|jquery-mobile/dist/jquery.mobile.min.css"
  "images/ajax-loader.gif|jquery-mobile/dist/images/ajax-loader.gif"
  "jquery.lettering.js|letteringjs/jquery.lettering.js"
  "jquery.textillate.js|textillate/jquery.textillate.js"
  "jssor.slider.min.js|jssor-slider/js/jssor.slider.min.js"
  "jssor.slider.mini.js|jssor-slider/js/jssor.slider.min.js")
foreach(entry IN LISTS libraries)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  if(EXISTS "${MODULES}/${source}")
    configure_file("${MODULES}/${source}" "${OUT}/${name}" COPYONLY)
  else()
    list(APPEND missing "${name}")
  endif()
endforeach()

# The CSS effects' style library, kept as the effects folder keeps each
# library: NAME/NAME under -DCSS3=<folder>. The compatible build keeps the
# class names without the "animate__" prefix that the pages use.
if(CSS3)
  foreach(name animate.css animate.min.css)
    if(EXISTS "${MODULES}/animate.css/animate.compat.css")
      configure_file("${MODULES}/animate.css/animate.compat.css" "${CSS3}/${name}/${name}" COPYONLY)
    else()
      list(APPEND missing "${name}")
    endif()
  endforeach()
  file(REMOVE "${OUT}/animate.css" "${OUT}/animate.min.css")
endif()

# TweenJS with the page's tween plug-ins after it; the plug-ins alone would
# fail in the page, so without TweenJS there is no file.
if(EXISTS "${MODULES}/tweenjs/lib/tweenjs.min.js")
  file(READ "${MODULES}/tweenjs/lib/tweenjs.min.js" tween)
  file(READ "${OWN}/tweenx.min.js" plugins)
  file(WRITE "${OUT}/tweenx.min.js.new" "${tween}\n${plugins}")
  file(COPY_FILE "${OUT}/tweenx.min.js.new" "${OUT}/tweenx.min.js" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT}/tweenx.min.js.new")
else()
  list(APPEND missing "tweenx.min.js (tweenjs)")
  file(REMOVE "${OUT}/tweenx.min.js")
endif()

# three.js with our additions for the 3D texts after it, the same way.
if(EXISTS "${MODULES}/three/build/three.min.js")
  file(READ "${MODULES}/three/build/three.min.js" three)
  file(READ "${OWN}/threeX.min.js" additions)
  file(WRITE "${OUT}/threeX.min.js.new" "${three}\n${additions}")
  file(COPY_FILE "${OUT}/threeX.min.js.new" "${OUT}/threeX.min.js" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT}/threeX.min.js.new")
else()
  list(APPEND missing "threeX.min.js (three)")
  file(REMOVE "${OUT}/threeX.min.js")
endif()

# The typeface fonts of the 3D texts: three.js's faces, each a script that
# registers it with the additions above; "name.typeface.js" names the font
# (name without its last 12 characters: family_weight).
if(FONTS)
  file(MAKE_DIRECTORY "${FONTS}")
  file(GLOB faces "${MODULES}/three/examples/fonts/*.typeface.json")
  if(NOT faces)
    list(APPEND missing "typeface fonts (three/examples/fonts)")
  endif()
  # Each copy beside a page carries the faces' licence.
  set(notice "")
  if(EXISTS "${MODULES}/three/examples/fonts/LICENSE")
    file(READ "${MODULES}/three/examples/fonts/LICENSE" notice)
    string(REPLACE "*/" "* /" notice "${notice}")
    set(notice "/* The MgOpen typefaces, as three.js carries them.\n\n${notice}*/\n")
  endif()
  foreach(face IN LISTS faces)
    get_filename_component(stem "${face}" NAME_WE)
    file(READ "${face}" json)
    file(WRITE "${FONTS}/${stem}.typeface.js.new"
         "${notice}if (window.THREE && THREE.loadTypeface) THREE.loadTypeface(${json});\n")
    file(COPY_FILE "${FONTS}/${stem}.typeface.js.new" "${FONTS}/${stem}.typeface.js" ONLY_IF_DIFFERENT)
    file(REMOVE "${FONTS}/${stem}.typeface.js.new")
  endforeach()
  if(EXISTS "${MODULES}/three/examples/fonts/LICENSE")
    configure_file("${MODULES}/three/examples/fonts/LICENSE" "${FONTS}/LICENSE.txt" COPYONLY)
  endif()
endif()

# Licences of the published libraries.
set(text "Published libraries in this folder, their versions and licences.\n")
string(APPEND text "The other files are Pellwick's own runtime.\n\n")
foreach(package easeljs tweenjs preloadjs soundjs three jquery jquery-mobile letteringjs textillate animate.css jssor-slider)
  if(EXISTS "${MODULES}/${package}/package.json")
    file(READ "${MODULES}/${package}/package.json" json)
    string(JSON version ERROR_VARIABLE err GET "${json}" version)
    string(JSON license ERROR_VARIABLE err GET "${json}" license)
    if(NOT license OR license MATCHES "NOTFOUND")
      set(license "MIT")
    endif()
    string(APPEND text "${package} ${version}: ${license}\n")
    file(GLOB licence_files "${MODULES}/${package}/LICENSE*" "${MODULES}/${package}/MIT-LICENSE*")
    foreach(l IN LISTS licence_files)
      file(READ "${l}" body)
      string(APPEND text "---- ${package} ----\n${body}\n")
    endforeach()
  endif()
endforeach()
file(WRITE "${OUT}/LICENSES.txt" "${text}")

# The libraries stand in the folders the pages' copier looks in: three.js
# and its helpers, CreateJS, jQuery with its plug-ins, the slider.
set(subfolders
  "ThreeJS|threeX.min.js,Detector.js,Tween.js,RequestAnimationFrame.js"
  "CreateJS|easeljs.min.js,tweenx.min.js,movieclip.min.js,vornjs.min.js,preloadjs.min.js,preloader.min.js,slideshow.min.js"
  "JQuery|jquery.mobile-1.4.3.min.css,jquery.min.js,jquery.mobile-1.4.3.min.js,jquery.lettering.js,jquery.textillate.js,images/ajax-loader.gif"
  "Jssor|jssor.slider.min.js,jssor.slider.mini.js")
foreach(entry IN LISTS subfolders)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} folder)
  math(EXPR rest "${bar} + 1")
  string(SUBSTRING "${entry}" ${rest} -1 names)
  string(REPLACE "," ";" names "${names}")
  foreach(name IN LISTS names)
    if(EXISTS "${OUT}/${name}")
      get_filename_component(dir "${OUT}/${folder}/${name}" DIRECTORY)
      file(MAKE_DIRECTORY "${dir}")
      file(RENAME "${OUT}/${name}" "${OUT}/${folder}/${name}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${OUT}/images")

# Ruffle's web build, which plays the SWF previews inside the program's web
# view: its own folder of the program folder (-DRUFFLE_OUT=<folder>), with its
# licences; never fetched at run time.
if(RUFFLE_OUT)
  set(ruffle "${MODULES}/@ruffle-rs/ruffle")
  if(EXISTS "${ruffle}/ruffle.js")
    file(REMOVE_RECURSE "${RUFFLE_OUT}")
    file(MAKE_DIRECTORY "${RUFFLE_OUT}")
    file(GLOB ruffle_files "${ruffle}/*.js" "${ruffle}/*.wasm" "${ruffle}/LICENSE*" "${ruffle}/package.json")
    file(COPY ${ruffle_files} DESTINATION "${RUFFLE_OUT}")
  else()
    list(APPEND missing "Ruffle (@ruffle-rs/ruffle)")
  endif()
endif()
if(missing)
  list(JOIN missing ", " names)
  message(FATAL_ERROR "Javascripts for HTML: the published libraries are not installed (${names}); "
                      "run scripts/html5-runtime.sh, then build again.")
endif()

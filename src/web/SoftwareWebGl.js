// Whether this browser's WebGL2 draws on the processor (SwiftShader and the like), where every
// multisample is paid in CPU time. A spare canvas asks, and lets its context go at once.
Module.drawsInSoftware = function () {
  var gl = document.createElement('canvas').getContext('webgl2');
  if (!gl) {
    return false;
  }
  var info = gl.getExtension('WEBGL_debug_renderer_info');
  var name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
  var lose = gl.getExtension('WEBGL_lose_context');
  if (lose) {
    lose.loseContext();
  }
  return /SwiftShader|llvmpipe|softpipe|Software/i.test(name);
};

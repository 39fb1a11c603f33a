// Lifts the picture a third of the way to white.
precision highp float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    // Colours are premultiplied, so white is the alpha itself.
    gl_FragColor = mix(color, vec4(color.a), 0.33);
}

// Paints every pixel that is not fully transparent in one colour. The two channels are 0 or 255.
precision highp float;
uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
varying vec2 v_texCoord;

void main() {
    float covered = step(0.5 / 255.0, texture2D(u_texture, v_texCoord).a);
    gl_FragColor = vec4(float(u_color_red), 0.0, float(u_color_blue), 255.0) / 255.0 * covered;
}

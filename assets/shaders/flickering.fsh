// Pulses towards white and back, twice a second.
precision highp float;
uniform sampler2D u_texture;
uniform float u_time;
varying vec4 v_color;
varying vec2 v_texCoord;

const float turn = 6.2831853;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float glow = 0.25 - 0.25 * cos(turn * fract(2.0 * u_time));
    // Premultiplied, so white is the alpha in every channel.
    gl_FragColor = vec4(mix(color.rgb, vec3(color.a), glow), color.a);
}

// A golden rim, two pixels wide, in the transparent margin around the picture's shape.
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
varying vec4 v_color;
varying vec2 v_texCoord;

const vec4 rim = vec4(1.0, 0.8, 0.2, 1.0);

void main() {
    float nearby = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = radians(45.0 * float(i));
        vec2 offset = 2.0 * u_texelSize * vec2(cos(angle), sin(angle));
        nearby = max(nearby, texture2D(u_texture, v_texCoord + offset).a);
    }
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = color + rim * nearby * v_color.a * (1.0 - color.a);
}

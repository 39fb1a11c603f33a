// A 5 x 5 tent blur, which reaches further on a large sprite.
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
uniform vec2 u_stepSize; // The size of the sprite, in points.
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec2 stride = u_texelSize * clamp(u_stepSize / 128.0, 1.0, 2.0);
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            vec2 offset = vec2(x, y);
            vec2 weight = 3.0 - abs(offset);
            sum += texture2D(u_texture, v_texCoord + offset * stride) * weight.x * weight.y;
        }
    }
    gl_FragColor = sum / 81.0 * v_color;
}

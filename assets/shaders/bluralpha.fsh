// A soft ghost: half transparent, and lightly blurred.
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
uniform vec2 u_stepSize; // The size of the sprite, in points.
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    // Each tap falls between pixels, so linear filtering makes it the mean of four.
    vec2 reach = u_texelSize * (floor(clamp(u_stepSize / 128.0, 1.0, 2.0)) + 0.5);
    vec4 corners = texture2D(u_texture, v_texCoord + reach) + texture2D(u_texture, v_texCoord - reach) +
                   texture2D(u_texture, v_texCoord + vec2(reach.x, -reach.y)) +
                   texture2D(u_texture, v_texCoord + vec2(-reach.x, reach.y));
    gl_FragColor = (corners + 2.0 * texture2D(u_texture, v_texCoord)) / 6.0 * v_color * 0.5;
}

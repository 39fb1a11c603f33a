// Shifts hue, saturation and lightness. With every uniform at 0 the picture stays as it is.
precision highp float;
uniform sampler2D u_texture;
uniform float u_hue;        // degrees
uniform float u_saturation; // -1 to 1, added
uniform float u_lightness;  // -1 to 1, added
varying vec4 v_color;
varying vec2 v_texCoord;

// The most chroma that a colour of this lightness can have.
float fullChroma(float lightness) {
    return 1.0 - abs(2.0 * lightness - 1.0);
}

// The hue is in sixths of a turn.
vec3 toHsl(vec3 rgb) {
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float chroma = high - low;
    float lightness = 0.5 * (high + low);
    if (chroma < 0.0001)
        return vec3(0.0, 0.0, lightness);
    float hue = high == rgb.r   ? (rgb.g - rgb.b) / chroma
                : high == rgb.g ? (rgb.b - rgb.r) / chroma + 2.0
                                : (rgb.r - rgb.g) / chroma + 4.0;
    return vec3(hue, chroma / fullChroma(lightness), lightness);
}

vec3 toRgb(vec3 hsl) {
    vec3 pure = clamp(abs(mod(hsl.x + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + (pure - 0.5) * hsl.y * fullChroma(hsl.z);
}

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    vec3 hsl = toHsl(min(color.rgb / max(color.a, 0.0001), 1.0));
    hsl.x += u_hue / 60.0;
    hsl.yz = clamp(hsl.yz + vec2(u_saturation, u_lightness), 0.0, 1.0);
    gl_FragColor = vec4(toRgb(hsl) * color.a, color.a);
}

#version 440

// The saturation-lightness square for one hue: saturation 1 along the top edge to 0 along the
// bottom, lightness 0 at the left edge to 1 at the right. SaturationLightnessImage computes the
// same colours on the CPU for the software renderer; keep the two alike.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float hue;
};

// One channel of the HSL colour: t is the hue shifted by the channel's third of a turn.
float channel(float p, float q, float t)
{
    t = fract(t);
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * 6.0 * (2.0 / 3.0 - t);
    return p;
}

void main()
{
    float saturation = 1.0 - qt_TexCoord0.y;
    float lightness = qt_TexCoord0.x;
    vec3 rgb = vec3(lightness);
    if (saturation >= 0.00390625) {
        float q = lightness < 0.5 ? lightness * (1.0 + saturation)
                                  : lightness + saturation - saturation * lightness;
        float p = 2.0 * lightness - q;
        rgb = vec3(channel(p, q, hue + 1.0 / 3.0), channel(p, q, hue), channel(p, q, hue - 1.0 / 3.0));
    }
    fragColor = vec4(rgb, 1.0) * qt_Opacity;
}

#include "run/HeroLook.h"

HeroLook heroLook(int heroId) {
    HeroLook look;
    look.skin = Rgba::hex(0xffd1a4);
    switch (heroId) {
    case 1: // the boy: red cap, blue shirt
        look.id = 1;
        look.hair = Rgba::hex(0x6a3a1c);
        look.top = Rgba::hex(0x2f7de1);
        look.topTrim = Rgba::hex(0xffffff);
        look.bottom = Rgba::hex(0xf0b44c);
        look.shoe = Rgba::hex(0xe53935);
        look.accent = Rgba::hex(0xe53935);
        break;
    case 2: // the girl: chestnut ponytail, pink top, purple skirt
        look.id = 2;
        look.hair = Rgba::hex(0xa0461c);
        look.top = Rgba::hex(0xff5c9e);
        look.topTrim = Rgba::hex(0xfff0f6);
        look.bottom = Rgba::hex(0x8e44ad);
        look.shoe = Rgba::hex(0xffffff);
        look.accent = Rgba::hex(0xffd23f);
        break;
    default: // the sturdy one: green suit, red scarf, goggles
        look.id = 3;
        look.hair = Rgba::hex(0x232a3a);
        look.top = Rgba::hex(0x27a64f);
        look.topTrim = Rgba::hex(0xffd23f);
        look.bottom = Rgba::hex(0x1d6b3a);
        look.shoe = Rgba::hex(0x7a4a26);
        look.accent = Rgba::hex(0xe8322e);
        look.build = 1.25;
        break;
    }
    return look;
}

// The interpretation texts, one per body and sign and one per ascendant sign.
// Each long text is split into the 80-column lines it prints as; the runs of
// blanks that end those lines, and every spelling, are part of the text.
// Generated once from the text list; edit with care: lengths are tested.
#include "reading/interpretation_texts.h"

namespace zg {

// Indexed by body, then sign, both from 1, so slot 0 is an empty filler at each level. The order
// of the blocks is the body number: Mercury 1 to Pluto 8, then Sun 9 and Moon 10; [9][5] is the
// Sun in Leo. Neighboring literals without a comma join into one text, so a lost comma between two
// signs would merge them, shift the later signs down and leave the last one empty, without a
// compile error. The blanks that fill a line to 80 are what starts the next piece on a new line.
const std::array<std::array<std::string_view, SIGN_COUNT + 1>, BODY_COUNT + 1> BODY_SIGN_TEXTS = {{
    {},  // no body 0
    {{
        // Mercury
        "",
        // 1 Aries
        "You love literature and literary people.  You like to read and write and will   "
        "often change your mind.",
        // 2 Taurus
        "Although you tend to be somewhat obstinate, you are generally pleasant and      "
        "easy going.",
        // 3 Gemini
        "You may quickly change from one profession or occupation to another or else     "
        "find yourself doing two things at once.",
        // 4 Cancer
        "You have a fine sense of rhythm, expressed either physically, mentally or both.",
        // 5 Leo
        "You have a flare for managing, directing or controling others in communications "
        "health or labor.",
        // 6 Virgo
        "You tend to be skeptical and critical, with a finely discriminating mind and    "
        "outlook.",
        // 7 Libra
        "You have a finely developed intuitive capacity and love a good social life,     "
        "friends, refined pleasures, the theatre and children.",
        // 8 Scorpio
        "You are resourceful, inventive, secretive and could have a volatile temper.",
        // 9 Sagittarius
        "You are just as active mentally as you are physically.  You are extremly        "
        "changeable.",
        // 10 Capricorn
        "You are cautious, prudent and painstaking where the development of your mind    "
        "is involved.",
        // 11 Aquarius
        "You express your interest in the affairs of others and therefore probably have  "
        "a long list of friends.",
        // 12 Pisces
        "You are sympathetic to others and understand their needs as well as your own.",
    }},
    {{
        // Venus
        "",
        // 1 Aries
        "You are an interesting mixture of harmoniousness and agressiveness.",
        // 2 Taurus
        "All things being equal, you will probably inherit money through some sort of    "
        "legacy.",
        // 3 Gemini
        "Your intellect and emotions are refined and clear but apt to be dualistic.",
        // 4 Cancer
        "You have a strong desire to shield your loved ones, yet you need the security   "
        "of being loved yourself.",
        // 5 Leo
        "You are somewhat ostentatious, a natural showperson.",
        // 6 Virgo
        "You need the security of being loved by someone with a high regard for your     "
        "emotions.",
        // 7 Libra
        "You are likely to live in a private world of peace, beauty and harmony.",
        // 8 Scorpio
        "Yours is an intimate, possessive, often jealous love nature.",
        // 9 Sagittarius
        "You love your personal freedom and independence, and want above all to travel   "
        "and explore exotic places.",
        // 10 Capricorn
        "In affairs of the heart you are very careful of appearances or how things       "
        "might affect your social status.",
        // 11 Aquarius
        "Most of your hopes and dreams, wishes and aspirations will eventually           "
        "be fulfilled.",
        // 12 Pisces
        "You can instantly feel and understand the sufferings of others.",
    }},
    {{
        // Mars
        "",
        // 1 Aries
        "You are enterprising, independent and likely to look after your own interests   "
        "first and foremost.",
        // 2 Taurus
        "You drive steadily and faithfully toward your goals.",
        // 3 Gemini
        "You are very active, mentally restless and inclined to try changing situations  "
        "to suit yourself.",
        // 4 Cancer
        "You are too changeable, and need to develop a more solid foundation for your    "
        "enterprising spirit.",
        // 5 Leo
        "You are strongly attracted to dangerous or strenuous sports and adventures in   "
        "tropical climates.",
        // 6 Virgo
        "You desire your fair amount of prestige, fame and power but often have serious  "
        "obstacles in your way.",
        // 7 Libra
        "You possess powerful social urges, and want to make a favorable impression on   "
        "the public.",
        // 8 Scorpio
        "You are hard-driving, self starting, virgorous,determined and tough.",
        // 9 Sagittarius
        "You have a carefree, courageous, independent and original outlook.",
        // 10 Capricorn
        "You work long and hard, often shoulder responsibilities which do not rightfully "
        "belong to you.",
        // 11 Aquarius
        "You seek justice for all and will battle courageously for the rights of others.",
        // 12 Pisces
        "You are fully capable of much achievement when working quietly and alone.",
    }},
    {{
        // Jupiter
        "",
        // 1 Aries
        "You are a pioneer and love to travel and broaden your mind.",
        // 2 Taurus
        "You enjoy the pleasures of life so much you are apt to spend freely and engage  "
        "in extravgances beyond your means.",
        // 3 Gemini
        "You have a good sense of humor, a generally happy outlook and a ready flow of   "
        "conversation.",
        // 4 Cancer
        "You are fiercely patriotic and have a strong attachment to your own home.",
        // 5 Leo
        "You admire power, prestige and grandeur.",
        // 6 Virgo
        "You excercise great care in your choice of friends and acquaintances.",
        // 7 Libra
        "You possess extraordinary ability for making friends and for creating peace     "
        "and harmony from anger and chaos.",
        // 8 Scorpio
        "You like all sorts of secrets and close association with those you believe to   "
        "be in a position of power.",
        // 9 Sagittarius
        "You have a sharp, intuitive mind, a generally happy and expansive spirit.",
        // 10 Capricorn
        "You tend to be serious, deliberate, inventive and capable.",
        // 11 Aquarius
        "You possess a great deal of charm, combined with a broadly liberal viewpoint.",
        // 12 Pisces
        "You are strongly idealistic and tend to suffer personally at the injustices     "
        "you see experienced by others.",
    }},
    {{
        // Saturn
        "",
        // 1 Aries
        "You are ambitious and determined to succeed.",
        // 2 Taurus
        "You tend to be rather too stolid, and to develop great fears about losing money.",
        // 3 Gemini
        "You have an ingenious, practical interest in all that goes on around you.",
        // 4 Cancer
        "You are inclined to be ultrasensitive and fearful because you lack the          "
        "security of your parents.",
        // 5 Leo
        "You are an odd combination of courageousness and prudence.",
        // 6 Virgo
        "You are generally reserved rather humble and self-effacing.",
        // 7 Libra
        "You have refined tendencies, a liking for the better things of life; music, art,"
        "the theatre and socializing.",
        // 8 Scorpio
        "You are forever searching out better ways to express your hidden talents.",
        // 9 Sagittarius
        "You are gifted with powerful hunches, strong intuition and surprisingly         "
        "accurate prophetic talents.",
        // 10 Capricorn
        "You are constantly aware of your keen desire to lift yourself to great heights.",
        // 11 Aquarius
        "You have many friends and acquaintances that will last a lifetime.",
        // 12 Pisces
        "You are able to help yourself by study, meditation.",
    }},
    {{
        // Uranus
        "",
        // 1 Aries
        "You are apt to be blunt, rude, brusque or radically untactful.",
        // 2 Taurus
        "You may gain financially through original real estate and land enterprises.",
        // 3 Gemini
        "You are naturally endowed with a good, logical, inventive mind.",
        // 4 Cancer
        "You have novel and original ideas as well as unique methods of expressing your  "
        "views.",
        // 5 Leo
        "You hanker for a professional career, one that is unique or exceptional in      "
        "some way.",
        // 6 Virgo
        "You have a built-in talent for mechanistic problems and could easily become a   "
        "teacher.",
        // 7 Libra
        "You are generally far-sighted and intuitive.",
        // 8 Scorpio
        "You have a deeply ingrained love of innovation and of new and original methods  "
        "of work.",
        // 9 Sagittarius
        "You have a deep love of true science and possess a broad, humanitarian          "
        "philosophy.",
        // 10 Capricorn
        "You tend to act without thinking; you become stubborn, erratic, radical and     "
        "eccentric.",
        // 11 Aquarius
        "You have a naturally obliging, friendly, pleasing personality.",
        // 12 Pisces
        "You have a tendency to become involved in all sorts of occult activity.",
    }},
    {{
        // Neptune
        "",
        // 1 Aries
        "You are impelled in the direction of reforming the existing establishment.",
        // 2 Taurus
        "You have a strong leaning toward luxury, ease and mysticism.",
        // 3 Gemini
        "You have a natural flair for science, mechanics, writing or anything requiring  "
        "manual dexterity.",
        // 4 Cancer
        "You have a great love of travel, but also crave the comforts of domesticity.",
        // 5 Leo
        "You tend to express yourself rashly and impulsively.",
        // 6 Virgo
        "You tend to be shy and reserved in dealing with strangers.",
        // 7 Libra
        "You develop too powerful emotions of sympathy and intensity of feeling.",
        // 8 Scorpio
        "You have a deep and abiding love of the occult sciences.",
        // 9 Sagittarius
        "You have an almost insatiable desire to travel.",
        // 10 Capricorn
        "You are generally cautious and careful.",
        // 11 Aquarius
        "You are both spiritually and emotionally impressionable.",
        // 12 Pisces
        "You are a good member of the family and home.",
    }},
    {{
        // Pluto
        "",
        // 1 Aries
        "A tendency to violence  can mar your ability to make deep friendships.",
        // 2 Taurus
        "Strong sense of propriety often prevents you from expressing your inner         "
        "thoughts that need resolution.",
        // 3 Gemini
        "Many times, your destiny is revealed by incisive actions by others.",
        // 4 Cancer
        "You are able to calm chaotic situations by a stern sense of idealism.",
        // 5 Leo
        "You are easily mislead by your desire to help others.",
        // 6 Virgo
        "Your goals are often too high but efforts improve your ability to achieve.",
        // 7 Libra
        "You can meet unusual demands through inner strengths.",
        // 8 Scorpio
        "You are dogmatic and may often hurt others by too narrow a focus.",
        // 9 Sagittarius
        "You lead others by an unusual sense of priorities and possibilities.",
        // 10 Capricorn
        "A sense of adventure often takes you into mind expanding situations.",
        // 11 Aquarius
        "You will take charge if it means little risk to you or exposure to criticism.",
        // 12 Pisces
        "You are easy going and create an atmosphere of camaraderie.",
    }},
    {{
        // Sun
        "",
        // 1 Aries
        "You are pioneering, headstrong and implusive.  Full of ambition, you love new   "
        "ideas and enterprises.  You have tremendous enthusiasm, persisitence and will   "
        "power.",
        // 2 Taurus
        "You are extremely patient, gentle and yielding when things are going smoothly   "
        "but if provoked you become angry.  You are constructive, methodical and         "
        "deliberate but not very original.",
        // 3 Gemini
        "Active mind, quick wit and conversational ability.  You are excitable and       "
        "mentally agile, very hard to pin down.  You insist on doing things your way.    "
        "You are ambidexterous, versatile and alert.",
        // 4 Cancer
        "You are sensitive, versatile and shy.  Influenced by kindness, consideration and"
        "sympathy; you fear ridicule.  While outwardly giving the impression of self     "
        "assurance, you need security.",
        // 5 Leo
        "You are frank, open hearted, generous and philanthropic.  You are a sincere     "
        "affectionate lover.  You are rarely small or mean in your desire to lead        "
        "and rule.",
        // 6 Virgo
        "You are good with the writen and spoken word and are a good logical reasoner.   "
        "You are serious, thoughtful, modest and hard working.  You are a detailer,      "
        "practical and cautious, with good foresight.",
        // 7 Libra
        "You love peace, beauty and harmony in your life.  You are modest, artistically  "
        "inclined, neat and particular.  At heart you are a perfectionist and are        "
        "unhappy in an environment of conflict or discord.",
        // 8 Scorpio
        "You are suspicious, skeptical, critical, reserved and calculating.  You can be  "
        "extremely agressive.  You tend to mind your own personal business and           "
        "expect others to do the same.",
        // 9 Sagittarius
        "You love your liberty, freedom, independence.  You are self-reliant, candid in  "
        "your opinions, frank and outspoken in your judgments.  You have a charitable,   "
        "ambitious and active nature.",
        // 10 Capricorn
        "You find many obstacles in your path as you struggle toward your goals.         "
        "By sheer persistance, patience and concentration you are able to succeed.       "
        "You are  practical, economical and a good investigator.",
        // 11 Aquarius
        "You have an idealistic nature with strong likes and dislikes.  You cherish your "
        "freedom and independence.  You are a progressive thinker and a humanitarian     "
        "with a good streak of originality.",
        // 12 Pisces
        "Compassionate to a fault, you can not stand to see others suffer.  You are kind "
        "and sympathetic to animals, children and people in distress.   You tolerate     "
        "much adversity.",
    }},
    {{
        // Moon
        "",
        // 1 Aries
        "You are impulsive and enthusiastic.  Your self reliance and independence are    "
        "highly pronounced.",
        // 2 Taurus
        "You are basically rather conservative.  You love all that is beautiful          "
        "and harmonious.",
        // 3 Gemini
        "You are very active both physically and mentally.  You like books, scientific   "
        "and literary subjects.",
        // 4 Cancer
        "You are a lover of ease and comfort.  You are changeable, versatile and         "
        "keenly emotional.",
        // 5 Leo
        "You are proud, ambitious and have no hesitation about assuming heavy            "
        "responsibility or appearing prominently in the public eye.",
        // 6 Virgo
        "You have an excellent mind and a good memory and are best suited for work of    "
        "an intellectual nature.",
        // 7 Libra
        "You make friends easily and are attracted to refined and harmonious people and  "
        "circumstances.",
        // 8 Scorpio
        "You are a battler by nature and temperment.  You often bring about the thing    "
        "you are trying to avoid.",
        // 9 Sagittarius
        "You love the great outdoors, your freedom and independence.  You are jovial,    "
        "active, fond of travel and sports.",
        // 10 Capricorn
        "You are a born administrator or executive, with enough generalship to acheive a "
        "certain degree of celebrity.",
        // 11 Aquarius
        "You have great intuitive powers and imagination, and enjoy the good opinion of  "
        "friends and colleagues.",
        // 12 Pisces
        "You are attracted to whatever appeals to your emotions and feelings in music,   "
        "literature or poetry.",
    }},
}};

// Indexed by sign from 1, so 4 gives the text for Cancer, and the empty first entry must stay or
// every sign moves by one. Each text has to fit on one table row, as PrintSign starts it in column
// 44 and does no wrapping. The longest here have 36 characters and end in column 79. A missing
// comma would join two signs' texts and still compile, leaving the last entry empty.
const std::array<std::string_view, SIGN_COUNT + 1> ASCENDANT_TEXTS = {
    "",
    "Strong likes and dislikes are held.",   // 1 Aries
    "Precise, patient and stubborn.",        // 2 Taurus
    "Original,have good ideas,ambitious.",   // 3 Gemini
    "You are capricious and clever.",        // 4 Cancer
    "Your nature is benevolent and noble.",  // 5 Leo
    "Discriminating sense of justice.",      // 6 Virgo
    "Optimistic, candid, good will power.",  // 7 Libra
    "You are an extremist.",                 // 8 Scorpio
    "Reticent, sensitive, impressionable.",  // 9 Sagittarius
    "Prudence, caution, melancholy.",        // 10 Capricorn
    "Honest, sincere, very idealistic.",     // 11 Aquarius
    "Romantic, imaginative, restless.",      // 12 Pisces
};

}  // namespace zg

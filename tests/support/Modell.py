# one-off helper for the state move; not committed
import re, sys
def code_sub(s, f):
    out=[]
    for line in s.split('\n'):
        if '//' in line:
            i=line.index('//')
            # skip if // inside a string (rough: count quotes before)
            if line[:i].count('"')%2==0:
                out.append(f(line[:i])+line[i:]); continue
        out.append(f(line))
    return '\n'.join(out)
def glob(pfx):
    def f(t):
        t=re.sub(r'(?<![\w.>:"])TabelleAnlegen\(\)', pfx+'Bilder.TabelleAnlegen('+pfx+'Ursprung)', t)
        t=re.sub(r'(?<![\w.>:])FreierPlatz\(\)', pfx+'Bilder.FreierPlatz()', t)
        t=re.sub(r'(?<![\w.>:])PlatzBei\(', pfx+'Bilder.PlatzBei(', t)
        t=re.sub(r'(?<![\w.>:])PlatzLoeschen\(([^()]*(?:\([^()]*\))?[^()]*)\)', lambda m: pfx+'Bilder.PlatzLoeschen('+m.group(1)+', '+pfx+'Ursprung)', t)
        for n in ['Lambda','Alfa','GitterFarbe','Ursprung','Bilder']:
            t=re.sub(r'(?<![\w.>:"])'+n+r'\b(?!")', pfx+n, t)
        t=t.replace(pfx+'Bilder.TabelleAnlegen('+pfx+pfx+'Ursprung)', pfx+'Bilder.TabelleAnlegen('+pfx+'Ursprung)')
        t=t.replace(pfx+pfx, pfx)
        t=re.sub(r'AllesZeichnen\(form,', 'AllesZeichnen('+pfx.rstrip('.')+', form,', t)
        t=re.sub(r'AlfaSchritt\(form\)', 'AlfaSchritt('+pfx.rstrip('.')+', form)', t)
        return t
    return f
p=sys.argv[1]; pfx=sys.argv[2]
s=open(p).read()
s=code_sub(s, glob(pfx))
open(p,'w').write(s)
